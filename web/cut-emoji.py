#!/usr/bin/python3
"""Cuts the colour emoji font down to the characters the game's sources and authored data use.

    cut-emoji.py ROOT FONT OUT

Every character above U+00FF written in ROOT/src, ROOT/app and ROOT/assets, literally or as a \\U or
\\u escape, is kept, with the joiner and the variation selectors, so that sequences such as the farmer
(person, joiner, sheaf of rice) keep their ligature. The game draws a glyph the cut font lacks as its
fallback shape and logs it, which the browser test looks for. OUT is rewritten only when the character
set or the font changed.
"""

import hashlib
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SCANNED = ("src", "app", "assets")
SUFFIXES = (".cpp", ".h", ".json")
ALWAYS = {0x200D, 0xFE0E, 0xFE0F, 0x20E3}
ESCAPE = re.compile(r"\\U([0-9A-Fa-f]{8})|\\u([0-9A-Fa-f]{4})")


def used_characters(root):
    found = set(ALWAYS)
    for folder in SCANNED:
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if not name.endswith(SUFFIXES):
                    continue
                with open(os.path.join(base, name), encoding="utf-8", errors="replace") as f:
                    text = f.read()
                found.update(ord(c) for c in text if ord(c) > 0xFF)
                for big, small in ESCAPE.findall(text):
                    found.add(int(big or small, 16))
    return found


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    root, font, out = sys.argv[1:]
    with TTFont(font, lazy=True) as whole:
        provided = set(whole.getBestCmap())
    wanted = sorted(used_characters(root) & provided)
    stamp = hashlib.sha256(
        (repr(wanted) + str(os.path.getsize(font)) + str(os.path.getmtime(font))).encode()
    ).hexdigest()
    stamp_file = out + ".stamp"
    if os.path.exists(out) and os.path.exists(stamp_file):
        with open(stamp_file) as f:
            if f.read().strip() == stamp:
                return
    os.makedirs(os.path.dirname(out), exist_ok=True)
    options = subset.Options()
    options.layout_features = ["*"]  # the joined sequences are ligatures
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=wanted)
    with TTFont(font) as whole:
        cutter.subset(whole)
        whole.save(out + ".tmp")
    os.replace(out + ".tmp", out)
    with open(stamp_file, "w") as f:
        f.write(stamp + "\n")
    print(
        "web: emoji font cut to %d characters: %d of %d bytes"
        % (len(wanted), os.path.getsize(out), os.path.getsize(font))
    )


if __name__ == "__main__":
    main()
