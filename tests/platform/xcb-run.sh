#!/usr/bin/env bash
# Runs GUI test programs once on a virtual screen with openbox as window
# manager and Qt on xcb, for the tests that need a real window system (frames,
# the frame's close button). Exit 77 (skipped) when the X tools are missing.
set -uo pipefail

if [[ $# -eq 0 ]]; then echo "usage: xcb-run.sh TESTPROGRAM..."; exit 2; fi
for tool in xvfb-run xauth openbox wmctrl; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The part that runs on the virtual screen: openbox first, then each program.
cat > "$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
work=$1
shift
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
if ! wmctrl -m >/dev/null 2>&1; then
    echo "openbox did not start:"
    cat "$work/openbox.log"
    kill "$wm" 2>/dev/null
    exit 1
fi
touch "$work/started"
status=0
for program in "$@"; do
    echo "=== $program"
    QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 "$program" || status=1
done
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
INSIDE
chmod +x "$work/inside.sh"

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A virtual screen that another run on this machine took at the same moment
# is no test failure: try again from another display number a few times
# (the search starts at a random one, so that parallel runs rarely meet).
# Once openbox is up, the programs' own verdict stands.
for attempt in 1 2 3; do
    rm -f "$work/started"
    xvfb-run -a -n $((100 + RANDOM % 800)) -e "$work/xvfb.log" -s "-screen 0 1280x1024x24" \
        "$work/inside.sh" "$work" "$@"
    status=$?
    [[ -e "$work/started" ]] && exit $status
    echo "no virtual screen (attempt $attempt):"
    cat "$work/xvfb.log" 2>/dev/null
    sleep $((attempt * 2))
done
echo "FAIL: no virtual screen with a window manager could be started"
exit 1
