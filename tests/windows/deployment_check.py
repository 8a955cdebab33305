#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The deployed Windows folder as Windows loads it: every DLL that a program,
# DLL or plugin imports lies beside it or is Windows' own; the program is a
# GUI program with its icon (16 to 256 px, and 32 x 32 in 16 colours) and
# its version information; and the portable zip holds that same folder.
#   deployment_check.py FOLDER SYSTEM32 VERSION COMPANY COPYRIGHT ZIP
import os
import struct
import sys
import zipfile

import pefile

folder, system32, version, company, copyright_line, portable = sys.argv[1:7]
failures = []
beside = {name.lower() for name in os.listdir(folder)}
windows_own = {name.lower() for name in os.listdir(system32)}

for root, _, files in os.walk(folder):
    for name in files:
        if not name.lower().endswith((".exe", ".dll")) or name == "Uninstall.exe":
            continue
        path = os.path.join(root, name)
        pe = pefile.PE(path, fast_load=True)
        pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]])
        for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", []):
            dll = entry.dll.decode().lower()
            api_set = dll.startswith(("api-ms-win-", "ext-ms-win-"))  # resolved by the loader itself
            if dll not in beside and dll not in windows_own and not api_set:
                failures.append(f"{os.path.relpath(path, folder)} imports {dll}, which is neither beside it nor Windows' own")

program = pefile.PE(os.path.join(folder, "zahlomat.exe"))
if program.OPTIONAL_HEADER.Subsystem != pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"]:
    failures.append("zahlomat.exe is not a GUI program: a console window would open")

strings = {}
for info in getattr(program, "FileInfo", []):
    for block in info:
        for table in getattr(block, "StringTable", []):
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
expected = {"ProductName": "Zahlomat", "ProductVersion": version, "FileVersion": version,
            "CompanyName": company, "LegalCopyright": copyright_line, "OriginalFilename": "zahlomat.exe"}
for key, value in expected.items():
    if strings.get(key) != value:
        failures.append(f"version information {key}: {strings.get(key)!r}, expected {value!r}")

icons = []  # (width, height, colours, bits) of every image in the icon group
for kind in program.DIRECTORY_ENTRY_RESOURCE.entries:
    if kind.id == pefile.RESOURCE_TYPE["RT_GROUP_ICON"]:
        for group in kind.directory.entries:
            entry = group.directory.entries[0].data.struct
            data = program.get_data(entry.OffsetToData, entry.Size)
            count = struct.unpack_from("<H", data, 4)[0]
            for i in range(count):
                width, height, colours, _, _, bits = struct.unpack_from("<BBBBHH", data, 6 + 14 * i)
                icons.append((width or 256, height or 256, colours, bits))
sizes = {(w, h) for w, h, colours, bits in icons if bits == 32}
for size in (16, 24, 32, 48, 64, 128, 256):
    if (size, size) not in sizes:
        failures.append(f"the icon has no {size} x {size} image in 32 bits: {icons}")
if (32, 32, 16, 4) not in icons:
    failures.append(f"the icon has no 32 x 32 image in 16 colours: {icons}")

deployed = {os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
            for root, _, files in os.walk(folder) for name in files}
zipped = {name.split("/", 1)[1] for name in zipfile.ZipFile(portable).namelist() if not name.endswith("/")}
if zipped != deployed:
    failures.append(f"the zip differs from the deployed folder: only in the zip {sorted(zipped - deployed)}, "
                    f"only in the folder {sorted(deployed - zipped)}")

for failure in failures:
    print("FAIL:", failure)
if failures:
    sys.exit(1)
print(f"PASS: every import resolves; GUI program; version {version} of {company}; {len(icons)} icon images")
