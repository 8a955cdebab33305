#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The whole Linux suite on Debian 13: this source tree copied into the
# Debian 13 chroot of scripts/debian13.sh, the project's own set-up run
# there, and "make test WERROR=ON". Needs root.
#   tests/debian13/run.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
source "$top/scripts/debian13.sh"
debian13_root

# The tree as a clean clone has it, without the builds of this machine.
rm -rf "$debian13_root/work/zahlomat"
mkdir -p "$debian13_root/work/zahlomat"
(cd "$top" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$debian13_root/work/zahlomat"

debian13_timeout=3000 debian13_run -- 'cd /work/zahlomat && ./scripts/setup.sh && make test WERROR=ON'
