#!/usr/bin/env bash
# The game binary lists none of the libraries it loads late among those loaded at start, exports none
# of its forwarders (a library loaded later would call them instead of its own functions), and draws
# text and emoji through them.
#   late-libraries.sh GAME WORK_DIR
set -euo pipefail
game="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
fail() { echo "late libraries: $*" >&2; exit 1; }

needed="$(readelf -d "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
echo "$needed" | grep -q '^libSDL2-2.0.so' || fail "libSDL2 is not among the libraries loaded at start: $needed"
for late in libSDL2_ttf libfontconfig; do
    if echo "$needed" | grep -q "^$late"; then fail "$late is loaded at start: $needed"; fi
done
if nm -D --defined-only "$game" | grep -E ' (TTF|Fc)[A-Z_]'; then fail "forwarders exported (above)"; fi

"$game" --headless --frames 30 --seed 1 --hour 12 --data-dir "$work/data" --screenshot "$work/shot.png" \
    --log "$work/log.txt"
test -s "$work/shot.png" || fail "no screenshot"
if grep -E 'cannot load|has no ' "$work/log.txt"; then fail "a late library or function was not found (above)"; fi
grep -q "Screenshot saved" "$work/log.txt" || fail "the screenshot was not saved: $(tail -3 "$work/log.txt")"
echo "late libraries: none loaded at start, none exported, text and PNG made through them"
