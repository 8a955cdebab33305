# SPDX-License-Identifier: LicenseRef-Zahlomat
"""The messages of two catalogues, compared by what a translator sees (the
context, the source, the comments, the translation and its state), not by
how one version of lupdate lays the file out.
  catalogues_current.py COMMITTED.ts UPDATED.ts"""
import sys
import xml.etree.ElementTree as ET


def messages(path):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            t = m.find("translation")
            found.append((name, m.findtext("source"), m.findtext("comment"), m.findtext("extracomment"),
                          t.text if t is not None else None, t.get("type") if t is not None else None))
    return found


committed, updated = messages(sys.argv[1]), messages(sys.argv[2])
if sorted(committed, key=repr) != sorted(updated, key=repr):
    for m in sorted(set(updated) - set(committed), key=repr):
        print("  lupdate has:", m)
    for m in sorted(set(committed) - set(updated), key=repr):
        print("  the catalogue has:", m)
    sys.exit(1)
