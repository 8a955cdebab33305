#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Prints a Windows shortcut's target, working folder and arguments, one a
# line, read from the Shell Link file format.
#   shell_link.py FILE.lnk
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS = 1, 2, 4, 8, 16, 32
IS_UNICODE = 128

data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 20)[0]
at = 76
if flags & HAS_ID_LIST:
    at += 2 + struct.unpack_from("<H", data, at)[0]
target = ""
if flags & HAS_LINK_INFO:
    size, header = struct.unpack_from("<II", data, at)
    base = struct.unpack_from("<I", data, at + 16)[0]
    target = data[at + base:data.index(b"\0", at + base)].decode("cp1252")
    if header >= 0x24:
        base = struct.unpack_from("<I", data, at + 28)[0]
        end = at + base
        while data[end:end + 2] != b"\0\0":
            end += 2
        target = data[at + base:end].decode("utf-16-le")
    at += size
strings = {}
for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS):
    if flags & flag:
        count = struct.unpack_from("<H", data, at)[0]
        width = 2 if flags & IS_UNICODE else 1
        raw = data[at + 2:at + 2 + count * width]
        strings[flag] = raw.decode("utf-16-le" if width == 2 else "cp1252").rstrip("\0")
        at += 2 + count * width
print(target)
print(strings.get(HAS_WORKING_DIR, ""))
print(strings.get(HAS_ARGUMENTS, ""))
