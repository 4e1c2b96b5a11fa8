#!/usr/bin/env bash
# Builds the Debian package as a packager would, from a clean copy of the source tree (the files git
# knows, in a temporary folder), runs lintian on it at its most pedantic (no error and no warning may
# show), and plays the package's autopkgtest round with the program and data of the package unpacked.
#   build-package.sh SOURCE_DIR WORK_DIR JOBS
# WORK_DIR is emptied first and left for a look afterwards; it stays at one place from run to run, so
# ccache finds the last run's objects.
# Exits 77 (skipped) where debhelper, dpkg-buildpackage or lintian is not installed.
set -euo pipefail
root="$1"
work="$2"
jobs="${3:-2}"
for tool in dh dpkg-buildpackage lintian git; do
    if ! command -v "$tool" >/dev/null; then
        echo "package test: skipped, $tool is not installed (scripts/setup --tests installs debhelper, dpkg-dev and lintian)"
        exit 77
    fi
done
rm -rf "$work"
mkdir -p "$work"
work="$(cd "$work" && pwd)"
fail() { echo "package test: $*" >&2; exit 1; }

# A clean checkout: what git has (committed or added), and debian/ as it is in the tree.
mkdir "$work/tumbleton"
(cd "$root" && { git ls-files --cached --others --exclude-standard; find debian -type f; } | sort -u |
    while read -r f; do [ -e "$f" ] && echo "$f"; done | tar -cf - -T -) | tar -xf - -C "$work/tumbleton"

# ccache where it is installed: the package's build compiles the whole game once more.
if command -v ccache >/dev/null; then export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$work"; fi
echo "package test: dpkg-buildpackage -us -uc -b in $work/tumbleton"
(cd "$work/tumbleton" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log" >&2; fail "dpkg-buildpackage failed"; }
deb="$(ls "$work"/tumbleton_*.deb)"
dpkg-deb --contents "$deb" | awk '{print $NF}' >"$work/contents.txt"
for f in ./usr/games/tumbleton ./usr/share/games/tumbleton/board.json ./usr/share/man/man6/tumbleton.6.gz \
    ./usr/share/applications/com.tessel.tumbleton.desktop ./usr/share/metainfo/com.tessel.tumbleton.metainfo.xml \
    ./usr/share/icons/hicolor/512x512/apps/com.tessel.tumbleton.png ./usr/share/doc/tumbleton/copyright; do
    grep -qx "$f" "$work/contents.txt" || fail "the package lacks $f"
done

# Run as root, lintian says so on standard error; that line is not about the package.
lintian --pedantic --display-info "$work"/tumbleton_*.changes >"$work/lintian.txt" 2>&1 || true
grep -v '^running with root privileges is not recommended!$' "$work/lintian.txt" || true
if grep -qE '^[EW]: ' "$work/lintian.txt"; then fail "lintian reports errors or warnings (above)"; fi

mkdir "$work/unpacked" "$work/autopkgtest"
dpkg-deb -x "$deb" "$work/unpacked"
TUMBLETON="$work/unpacked/usr/games/tumbleton" AUTOPKGTEST_TMP="$work/autopkgtest" \
    "$work/tumbleton/debian/tests/headless-bot-round" || fail "the autopkgtest's round failed"
echo "package test: $(basename "$deb") built, lintian --pedantic clean, its round played"
