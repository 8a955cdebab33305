# SPDX-License-Identifier: LicenseRef-Zahlomat
# Sourced first by the tests that switch accessibility on: runs the calling
# script again on a session bus of its own, with a runtime folder of its
# own for the accessibility bus's socket, so that tests side by side never
# share one, and a developer's own desktop session is never touched.
if [ -z "${ZAHLOMAT_OWN_BUS:-}" ]; then
  unset AT_SPI_BUS_ADDRESS
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR ZAHLOMAT_BUS_RUNTIME=$XDG_RUNTIME_DIR
  ZAHLOMAT_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
