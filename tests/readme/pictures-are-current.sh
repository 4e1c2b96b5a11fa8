#!/usr/bin/env bash
# The pictures in docs/ are what the game draws now: scripts/screenshots makes them again (the README's
# picture with the README's own command) into the build tree, and each must be the one in docs/.
#   pictures-are-current.sh BUILD_DIR OUT_DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$1"
out="$2"
rm -rf "$out"
"$root/scripts/screenshots" --build "$build" --out "$out" >/dev/null
stale=()
for picture in screenshot.png menu.png; do
    cmp -s "$out/$picture" "$root/docs/$picture" || stale+=("docs/$picture")
done
if ((${#stale[@]})); then
    echo "pictures test: ${stale[*]} differ from what the game draws now (the new ones are in $out)." >&2
    echo "pictures test: look at them, then refresh with: scripts/screenshots --build $build" >&2
    exit 1
fi
echo "pictures test: docs/screenshot.png and docs/menu.png are what the game draws"
