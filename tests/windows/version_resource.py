# SPDX-License-Identifier: LicenseRef-Zahlomat
"""What Explorer's Properties show of a Windows executable, and the screen
scaling its manifest declares: one "key=value" a line, the version strings
first, then "dpiAware=" and "dpiAwareness=" (empty where none is declared).
  version_resource.py FILE.exe"""

import re
import sys

import pefile

pe = pefile.PE(sys.argv[1], fast_load=True)
pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
for info in getattr(pe, "FileInfo", []):
    for entry in info:
        for table in getattr(entry, "StringTable", []):
            for key, value in table.entries.items():
                print(f"{key.decode()}={value.decode()}")

manifest = ""
resources = pe.DIRECTORY_ENTRY_RESOURCE.entries if hasattr(pe, "DIRECTORY_ENTRY_RESOURCE") else []
for kind in resources:
    if kind.id == pefile.RESOURCE_TYPE["RT_MANIFEST"]:
        leaf = kind.directory.entries[0].directory.entries[0].data.struct
        manifest = pe.get_data(leaf.OffsetToData, leaf.Size).decode("utf-8", "replace")
for element in ("dpiAware", "dpiAwareness"):
    found = re.search(rf"<(?:\w+:)?{element}[^>]*>([^<]*)<", manifest)
    print(f"{element}={found.group(1).strip() if found else ''}")
