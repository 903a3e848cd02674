#!/usr/bin/env bash
# The full-screen show in the real program: two pictures of one colour each in
# the program's folder (the tree's root), the show started from the bottom
# panel's menu as a user does. The screen is black at first and then covered
# with one picture, then the other; the main window takes no input meanwhile;
# a click ends the show and the main window can be closed again.
# With "composited", a compositing manager (xcompmgr) runs, so that the fades
# show; without it the upper window must still let each picture through.
# Screenshots go to $LUMIREL_SHOTS when it is set.
# Exit 77 (skipped) when the X tools are missing.
set -euo pipefail

program=${1:?usage: full-screen-show.sh PROGRAM SCREENPROBE}
probe=$(realpath "${2:?usage: full-screen-show.sh PROGRAM SCREENPROBE}")
mode=${3-}
tools=(xdotool)
[[ $mode == composited ]] && tools+=(xcompmgr)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/home/.config" "$work/shots"
cp "$program" "$work/app/Lumirel"
# 4:3 like the screen, so that either picture fills it exactly.
"$probe" jpeg "$work/app/a.jpg" 640 480 220 30 30
"$probe" jpeg "$work/app/b.jpg" 640 480 30 30 220
# Root folder: the program's own.
printf '%s\r\n' E "" "" "" "" "" 255 Normal 20 20 900 560 1 > "$work/app/VoduDede.cfg"

cat > "$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
work=$1
probe=$2
source "$3"
if [[ $4 == composited ]]; then
    xcompmgr >"$work/xcompmgr.log" 2>&1 &
    sleep 0.5
fi
start_program
wait_for "$main" || fail "the main window was not shown"
sleep 1
choose_from_panel_menu 4  # the show
started=$SECONDS
sleep 1.5
# The seconds field starts at 5: the screen stays black until then.
"$probe" screen "$work/shots/1-black.png" 0 0 0 >/dev/null || fail "the screen is not all black at the start"
# The main window is disabled: the window manager's close does nothing.
wmctrl -c "$main"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the main window took a close during the show"
while (( SECONDS - started < 7 )); do sleep 0.2; done
first=$("$probe" screen "$work/shots/2-picture.png" 220 30 30 30 30 220) ||
    fail "no picture covers the whole screen after one interval"
# Two files alternate: the next interval shows the other one.
while (( SECONDS - started < 12 )); do sleep 0.2; done
second=$("$probe" screen "$work/shots/3-next.png" 220 30 30 30 30 220) ||
    fail "no picture covers the whole screen after two intervals"
[[ $first != "$second" ]] || fail "the same picture was shown twice in a row"
eval "$(xdotool getdisplaygeometry --shell)"
xdotool mousemove $((WIDTH / 2)) $((HEIGHT / 2)) click 1
sleep 1
"$probe" screen "$work/shots/4-after.png" || fail "the screen is still covered after the click"
wmctrl -c "$main"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "the main window took no close after the show"; }
echo "SHOWN"
INSIDE
chmod +x "$work/inside.sh"

steps=$(realpath "$(dirname "$0")")/on-screen-steps.sh
set +e
verdict=$("$(dirname "$0")/../support/on-virtual-screen.sh" 1024x768x24 "$work/inside.sh" "$work" "$probe" "$steps" "$mode" 2>&1)
status=$?
set -e
if [[ -n ${LUMIREL_SHOTS-} ]]; then cp "$work"/shots/*.png "$LUMIREL_SHOTS"/ 2>/dev/null || true; fi
echo "$verdict"
[[ $status -eq 77 ]] && exit 77
[[ "$verdict" == *SHOWN* ]] || exit 1
echo "PASS: the show covered the screen, and a click gave the main window back"
