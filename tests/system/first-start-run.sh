#!/usr/bin/env bash
# The first start without a settings file, on a virtual screen with openbox:
# the window manager places the main window (the program asks for no place);
# then the window is maximized, minimized and closed while minimized, and the
# settings file written then says it comes back maximized.
# Exit 77 (skipped) when the X tools are not installed.
set -euo pipefail

program=${1:?usage: first-start-run.sh PROGRAM}
for tool in xprop xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/home/.config" "$work/home/Desktop"
cp "$program" "$work/app/Lumirel"

cat > "$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
work=$1
title="Lumirel 1.9.6"

HOME=$work/home XDG_CONFIG_HOME=$work/home/.config "$work/app/Lumirel" >"$work/program.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 300); do
    window=$(xdotool search --name "^$title\$" 2>/dev/null | head -1)
    [[ -n "$window" ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if [[ -z "$window" ]]; then
    echo "FAIL: the main window was not shown"
    kill "$pid" 2>/dev/null
    cat "$work/program.log"
    exit 1
fi
sleep 0.5
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
if [[ "$hints" == *"specified location"* ]]; then
    echo "FAIL: the program placed its window itself: $hints"
    kill "$pid"
    exit 1
fi
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
sleep 0.5
xdotool windowminimize "$window"
sleep 0.5
wmctrl -i -c "$window"
for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not end after its window was closed"
    kill -9 "$pid"
    exit 1
fi
echo "CLOSED"
INSIDE
chmod +x "$work/inside.sh"

set +e
verdict=$("$(dirname "$0")/../support/on-virtual-screen.sh" 1024x768x24 "$work/inside.sh" "$work" 2>&1)
status=$?
set -e
echo "$verdict"
[[ $status -eq 77 ]] && exit 77
[[ "$verdict" == *CLOSED* ]] || exit 1

state=$(sed -n '8{s/\r$//;p}' "$work/app/VoduDede.cfg")
if [[ "$state" != Maximized ]]; then
    echo "FAIL: closed while minimized from maximized, the window state written is '$state'"
    exit 1
fi
echo "PASS"
