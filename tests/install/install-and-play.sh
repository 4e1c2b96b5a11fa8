#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the installed tree elsewhere, and plays a headless
# bot round from there with the source and build trees out of reach: no TUMBLETON_ASSETS, started from
# /, so the game can only find its data relative to its own program. Checks the desktop files too.
#   install-and-play.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1"
app_id="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/tumbleton-install-XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/usr" >/dev/null
mv "$work/usr" "$work/moved"
p="$work/moved"

for f in bin/tumbleton share/tumbleton/avatars.json share/tumbleton/items.json share/tumbleton/board.json \
    share/tumbleton/round.json "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    share/man/man6/tumbleton.6 share/doc/tumbleton/LICENSE; do
    [ -s "$p/$f" ] || fail "$f is not installed"
done
for size in 16 24 32 48 64 128 256 512; do
    icon="$p/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -s "$icon" ] || fail "no ${size}x${size} icon"
    # The PNG header's width and height (bytes 16-23), big-endian.
    dims="$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')"
    [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done
grep -q '^Categories=Game;LogicGame;$' "$p/share/applications/$app_id.desktop" || fail "Categories"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$p/share/applications/$app_id.desktop" || fail "desktop-file-validate"
fi
# The stores' checks, at their strictest: appstreamcli's pedantic one passes with no warning, and
# appstream-util's strict one; the screenshots the metainfo names are the repository's own.
metainfo="$p/share/metainfo/$app_id.metainfo.xml"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.txt" 2>&1 &&
        ! grep -qE '^[EW]: ' "$work/appstream.txt" ||
        { cat "$work/appstream.txt" >&2; fail "appstreamcli validate --pedantic"; }
fi
if command -v appstream-util >/dev/null; then
    appstream-util validate-strict --nonet "$metainfo" >"$work/appstream-util.txt" 2>&1 ||
        { cat "$work/appstream-util.txt" >&2; fail "appstream-util validate-strict"; }
fi
summary="$(sed -n 's|^ *<summary>\(.*\)</summary>$|\1|p' "$metainfo")"
((${#summary} <= 35)) || fail "the metainfo's summary is ${#summary} characters, over the stores' 35: $summary"
source_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
for shot in $(grep -o '<image [^>]*>[^<]*</image>' "$metainfo" | sed 's|.*/docs/||; s|</image>||'); do
    [ -s "$source_root/docs/$shot" ] || fail "the metainfo's screenshot docs/$shot is not in the repository"
done
grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo has no default screenshot"
grep -q 'headless' "$p/share/man/man6/tumbleton.6" || fail "the manual page lacks the options"

cd /
env -u TUMBLETON_ASSETS "$p/bin/tumbleton" --headless --autoplay --seed 5 --data-dir "$work/data" \
    --json --log "$work/run.log" >"$work/summary.json" 2>"$work/stderr.txt" ||
    { cat "$work/stderr.txt" >&2; fail "the installed game did not play its round"; }
grep -q '"rounds":1,' "$work/summary.json" || fail "no round in $(cat "$work/summary.json")"
grep -qx "Assets: $p/share/tumbleton" "$work/run.log" ||
    fail "the data was not read from the installed tree: $(grep Assets "$work/run.log" || echo none)"
[ ! -s "$work/stderr.txt" ] || { cat "$work/stderr.txt" >&2; fail "the installed game reported problems"; }
# Without its data the installed game stops before it reads or writes a save: it says where it
# looked and why it cannot play, and exits 1.
rm -rf "$p/share/tumbleton"
code=0
env -u TUMBLETON_ASSETS "$p/bin/tumbleton" --headless --frames 5 --data-dir "$work/data-without-assets" \
    2>"$work/stderr.txt" || code=$?
[ "$code" -eq 1 ] || { cat "$work/stderr.txt" >&2; fail "the installed game without its data exited $code, not 1"; }
grep -q "^tumbleton: the game's data is missing (looked in $p/share/tumbleton)" "$work/stderr.txt" &&
    grep -q "^tumbleton: the game's data in $p/share/tumbleton cannot be used:" "$work/stderr.txt" ||
    { cat "$work/stderr.txt" >&2; fail "missing data was not said"; }
[ ! -e "$work/data-without-assets" ] || fail "the game without its data made a data folder"
echo "install test: installed, moved and played a round from $p"
