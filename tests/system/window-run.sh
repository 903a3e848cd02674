#!/usr/bin/env bash
# Starts a copy of the program beside a known settings file on a virtual screen
# with openbox, waits for its main window, closes it through the window manager
# and checks the settings file the program wrote on its way out.
# Exit 77 (skipped) when the X tools are not installed.
set -euo pipefail

program=${1:?usage: window-run.sh PROGRAM}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/home/.config"
cp "$program" "$work/app/Lumirel"
printf '%s\r\n' E "" "" "" "" "" 255 Normal 40 30 700 450 1 > "$work/app/VoduDede.cfg"

# The part that runs on the virtual screen; its output is the verdict.
cat > "$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
work=$1
title="Lumirel 1.9.6"

HOME=$work/home XDG_CONFIG_HOME=$work/home/.config "$work/app/Lumirel" >"$work/program.log" 2>&1 &
pid=$!
shown=0
for _ in $(seq 300); do
    if wmctrl -l | grep -qF "$title"; then shown=1; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if [[ $shown -ne 1 ]]; then
    echo "FAIL: the main window was not shown"
    kill "$pid" 2>/dev/null
    cat "$work/program.log"
    exit 1
fi
sleep 0.5  # let the window settle at its place
wmctrl -c "$title"
for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not end after its window was closed"
    kill -9 "$pid"
    exit 1
fi
wait "$pid"
status=$?
if [[ $status -ne 0 ]]; then
    echo "FAIL: the program ended with status $status"
    cat "$work/program.log"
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

# The file written at close: 13 lines, each with CR LF.
mapfile -t lines < <(sed 's/\r$//' "$work/app/VoduDede.cfg")
fail=0
expect() {
    if [[ "${lines[$1]-}" != "$2" ]]; then
        echo "FAIL: line $(($1 + 1)) is '${lines[$1]-}', expected '$2'"
        fail=1
    fi
}
if [[ $(tr -cd '\n' <"$work/app/VoduDede.cfg" | wc -c) -ne 13 ||
      $(tr -cd '\r' <"$work/app/VoduDede.cfg" | wc -c) -ne 13 ]]; then
    echo "FAIL: the file does not hold 13 CR LF lines"
    fail=1
fi
expect 0 E
for n in 1 2 3 4 5; do expect $n ""; done
expect 6 255
expect 7 Normal
expect 10 700
expect 11 450
expect 12 1
for n in 8 9; do
    [[ "${lines[$n]-}" =~ ^-?[0-9]+$ ]] || { echo "FAIL: line $((n + 1)) '${lines[$n]-}' is no integer"; fail=1; }
done
if [[ $fail -ne 0 ]]; then
    od -c "$work/app/VoduDede.cfg" | head -20
    exit 1
fi
echo "PASS: settings written at close"
