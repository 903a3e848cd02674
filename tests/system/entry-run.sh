#!/usr/bin/env bash
# The program's entry without a window system: with no display it ends with one
# line and status 1; Qt's own command-line options (-platform, -reverse) are not
# taken from the program's command line.
set -uo pipefail

program=${1:?usage: entry-run.sh PROGRAM}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/home"
cp "$program" "$work/app/Lumirel"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work

fail=0
output=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$work/app/Lumirel" 2>&1)
status=$?
expected="Lumirel: no display to show its window on (is DISPLAY set?)"
if [[ $status -ne 1 || "$output" != "$expected" ]]; then
    echo "FAIL: without a display: status $status, output '$output'"
    fail=1
fi

# Were -platform read, Qt would fail to find that platform and the start would
# end at once; the program runs instead, until the timeout ends it.
QT_QPA_PLATFORM=offscreen timeout 3 "$work/app/Lumirel" -platform no-such-platform -reverse \
    >"$work/log" 2>&1
status=$?
if [[ $status -ne 124 ]]; then
    echo "FAIL: with Qt options on the command line the program ended with status $status:"
    cat "$work/log"
    fail=1
fi
[[ $fail -eq 0 ]] && echo "PASS: entry"
exit $fail
