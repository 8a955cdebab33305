#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Zahlomat
"""Cuts a face down to the Arabic letters, digits and marks of the game's
Arabic and Persian texts, under a family name of its own, so that it adds
to Qt's built-in DejaVu Sans (which has none of them) instead of standing
in for it.
  arabic_face.py SOURCE.ttf FAMILY OUTPUT.ttf"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Arabic with its Persian letters and digits, its presentation forms, and
# the joiners and direction marks Persian words and the labels use.
UNICODES = [*range(0x0600, 0x0700), *range(0xFB50, 0xFE00), *range(0xFE70, 0xFF00), *range(0x200C, 0x2010)]


def main(source, family, output):
    face = TTFont(source)
    options = subset.Options()
    options.layout_features = ["*"]
    options.drop_tables += ["FFTM"]
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=UNICODES)
    cutter.subset(face)
    style = face["name"].getDebugName(2) or "Regular"
    for record in face["name"].names:
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID in (4, 18):
            record.string = f"{family} {style}" if style not in ("Book", "Regular") else family
        elif record.nameID == 6:
            record.string = f"{family}-{style}".replace(" ", "")
    face.save(output)


if __name__ == "__main__":
    main(*sys.argv[1:])
