#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Zahlomat
"""What the page knows from the build, written as site.js: the languages the
game speaks, the page's texts of each catalogue (its context "WebPage"), and
the program's size for the progress bar.
  site_js.py OUT.js PROGRAM.wasm de,en,fr,... CATALOGUE.ts..."""

import json
import os
import sys
import xml.etree.ElementTree as ElementTree


def page_texts(catalogue):
    texts = {}
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        if context.findtext("name") != "WebPage":
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") != "unfinished" and translation.text:
                texts[message.findtext("source")] = translation.text
    return texts


def main(out, program, languages, *catalogues):
    site = {
        "languages": languages.split(","),
        "programBytes": os.path.getsize(program),
        "texts": {os.path.basename(ts)[len("zahlomat_"):-len(".ts")]: page_texts(ts) for ts in catalogues},
    }
    with open(out, "w", encoding="utf-8") as js:
        js.write("// Written by the build: the languages, the page's texts, the program's size.\n")
        js.write(f"const site = {json.dumps(site, ensure_ascii=False, sort_keys=True)};\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
