#!/usr/bin/env bash
# Runs GUI test programs once on a virtual screen with openbox as window
# manager and Qt on xcb, for the tests that need a real window system (frames,
# the frame's close button). Exit 77 (skipped) when the X tools are missing.
set -uo pipefail

if [[ $# -eq 0 ]]; then echo "usage: xcb-run.sh TESTPROGRAM..."; exit 2; fi

if [[ ${LUMIREL_ON_SCREEN-} != 1 ]]; then
    LUMIREL_ON_SCREEN=1 exec "$(dirname "$0")/../support/on-virtual-screen.sh" 1280x1024x24 \
        "$0" "$@"
fi
status=0
for program in "$@"; do
    echo "=== $program"
    QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 "$program" || status=1
done
exit $status
