# SPDX-License-Identifier: LicenseRef-Zahlomat
# Where the real-window tests look, in the window's own layout pixels
# (X Y, or X Y W H), and the colours they expect there. Sourced.
settings_pixel=(240 440)         # the orange settings panel, left of the task panel
title_pixel=(298 151)            # the title block, outside both of its labels
task=(279 244 409 105)           # the task label
verdict=(471 364 209 73)         # the verdict label
stars=(271 445 425 16)           # the star row
attempts=(679 172 57 25)         # the attempt count
tile0=(8 7 242 74)               # the top-left tile
navy="0 0 128" blue="0 0 255" maroon="128 0 0" red="255 0 0" yellow="255 255 0"
white="255 255 255" black="0 0 0"
