#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Zahlomat
"""Writes the site's service worker from its template: the files a game
needs offline (everything but the licences, the README and the compressed
copies), and the version, a hash of their contents.
  service_worker.py SITE TEMPLATE"""

import hashlib
import json
import os
import sys
import urllib.parse

LEFT_OUT = ("licences/", "README.md")


def site_files(site):
    found = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if not path.startswith(LEFT_OUT) and not path.endswith((".br", ".gz")):
                found.append(path)
    return sorted(found)


def main(site, template):
    files = site_files(site)
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.encode() + b"\0")
        with open(os.path.join(site, path), "rb") as data:
            digest.update(hashlib.sha256(data.read()).digest())
    urls = ["./"] + [urllib.parse.quote(path) for path in files]
    with open(template, encoding="utf-8") as source:
        text = source.read()
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(urls, indent=2))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
