#!/usr/bin/env bash
# Runs a command on a virtual screen (Xvfb) with openbox as window manager and
# exits with its status. Usage: on-virtual-screen.sh WxHxD COMMAND [ARG...]
# Exit 77 (skipped) when the X tools are not installed.
set -uo pipefail

screen=${1:?usage: on-virtual-screen.sh WxHxD COMMAND [ARG...]}
shift
[[ $# -gt 0 ]] || { echo "usage: on-virtual-screen.sh WxHxD COMMAND [ARG...]"; exit 2; }
for tool in xvfb-run xauth openbox wmctrl; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# On the virtual screen: openbox first, then the command.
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
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
INSIDE
chmod +x "$work/inside.sh"

# A virtual screen that another run on this machine took at the same moment is
# no verdict on the command: try again from another display number (the search
# starts at a random one, so that parallel runs rarely meet). Once openbox is
# up, the command's own status stands.
for attempt in 1 2 3; do
    rm -f "$work/started"
    xvfb-run -a -n $((100 + RANDOM % 800)) -e "$work/xvfb.log" -s "-screen 0 $screen" \
        "$work/inside.sh" "$work" "$@"
    status=$?
    [[ -e "$work/started" ]] && exit $status
    echo "no virtual screen with a window manager (attempt $attempt):"
    cat "$work/xvfb.log" 2>/dev/null
    sleep $((attempt * 2))
done
echo "FAIL: no virtual screen with a window manager could be started"
exit 1
