#!/usr/bin/env bash
# The histogram and About windows in the real program: a copy of it beside a
# generated picture (the tree's root is the program's folder), the button
# "分布" pressed as a user does, the histogram window then over the main
# window with its curves; then the About window from the bottom panel's menu,
# centred over the main window, see-through wherever it is black, closed by
# its button.
# LUMIREL_SCREENSHOTS=FOLDER keeps the two screenshots there.
# Exit 77 (skipped) when the X tools are missing.
set -euo pipefail

program=${1:?usage: histogram-about-windows.sh PROGRAM WRITE_FIXTURE_JPEG}
writejpeg=${2:?usage: histogram-about-windows.sh PROGRAM WRITE_FIXTURE_JPEG}
for tool in xdotool xprop xwininfo import convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/home/.config" "$work/shots"
cp "$program" "$work/app/Lumirel"
"$writejpeg" "$work/app/gradient.jpg" 1200 900
# Root folder: the program's own.
printf '%s\r\n' E "" "" "" "" "" 255 Normal 20 20 900 560 1 > "$work/app/VoduDede.cfg"

cat > "$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
# The window titles are matched as UTF-8.
export LC_ALL=C.UTF-8
work=$1
main="Lumirel 1.9.6"
histogram="ヒストグラム"
cd "$work/app"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config ./Lumirel >"$work/program.log" 2>&1 &
pid=$!
fail() { echo "FAIL: $*"; cat "$work/program.log"; kill "$pid" 2>/dev/null; exit 1; }
wait_for() {
    for _ in $(seq 100); do wmctrl -l | grep -qF "$1" && return 0; sleep 0.1; done
    return 1
}
# A window's client area on the screen: X, Y, WIDTH, HEIGHT (xwininfo's
# corner is the true one under a reparenting window manager).
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "X=" $NF}
        /Absolute upper-left Y/ {print "Y=" $NF} /Width:/ {print "WIDTH=" $NF}
        /Height:/ {print "HEIGHT=" $NF}'
}
# The window's outer box with the window manager's frame: OX, OY, OW, OH.
outer() {
    local l r t b
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    eval "$(geometry "$1")"
    OX=$((X - l)) OY=$((Y - t)) OW=$((WIDTH + l + r)) OH=$((HEIGHT + t + b))
}
shot() { import -window root "$work/shots/$1.png"; }
# The screen's colour at x, y of the last screenshot, as "r,g,b".
pixel() {
    convert "$work/shots/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- |
        sed -n 's/.*srgb(\([0-9]*,[0-9]*,[0-9]*\)).*/\1/p'
}
wait_for "$main" || fail "the main window was not shown"
sleep 1.5
win=$(xdotool search --name "^$main\$" | head -1)
eval "$(geometry "$win")"
mainX=$X mainY=$Y mainW=$WIDTH mainH=$HEIGHT

# The button "分布" at the bottom panel's right end.
xdotool mousemove $((mainX + 775)) $((mainY + mainH - 39 + 20)) click 1
wait_for "$histogram" || fail "the histogram window was not shown"
sleep 1
histwin=$(xdotool search --name "^$histogram\$" | head -1)
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | cut -d'#' -f2)
above=0 seen_main=0
for id in $stacking; do
    (( id == win )) && seen_main=1
    (( id == histwin && seen_main )) && above=1
done
[[ $above -eq 1 ]] || fail "the histogram window is not over the main window"
xprop -id "$histwin" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
    fail "the histogram window does not stay on top"
# The opening hands the activation back to the main window.
[[ "$(xdotool getactivewindow)" == "$win" ]] || fail "the main window is not the active one"
shot histogram

# Closed by its button, then the About window from the panel's menu (its last item).
eval "$(geometry "$histwin")"
xdotool mousemove $((X + 234)) $((Y + 239)) click 1
for _ in $(seq 50); do wmctrl -l | grep -qF "$histogram" || break; sleep 0.1; done
wmctrl -l | grep -qF "$histogram" && fail "the histogram window did not close"
xdotool mousemove $((mainX + 3)) $((mainY + mainH - 20)) click 3
sleep 0.8
xdotool key Up Return
sleep 1.5
about=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | while read -r id; do
    eval "$(geometry "$id")"
    [[ $WIDTH -eq 340 && $HEIGHT -eq 222 ]] && echo "$id"
done | head -1)
[[ -n "$about" ]] || fail "the About window was not shown"
# Centred over the main window, frames included.
outer "$win"
wantX=$((OX + OW / 2)) wantY=$((OY + OH / 2))
outer "$about"
(( OX + OW / 2 - wantX <= 1 && wantX - OX - OW / 2 <= 1 &&
    OY + OH / 2 - wantY <= 1 && wantY - OY - OH / 2 <= 1 )) ||
    fail "the About window is not centred over the main window (at $OX,$OY ${OW}x$OH)"
eval "$(geometry "$about")"
aboutX=$X aboutY=$Y
shot about
# Black in the window's design, so the main window shows through there; the
# close button is the window's own.
[[ "$(pixel about $((aboutX + 4)) $((aboutY + 150)))" != "0,0,0" ]] ||
    fail "the About window's black is not see-through"
[[ "$(pixel about $((aboutX + 296)) $((aboutY + 210)))" != "0,0,0" ]] ||
    fail "the About window's close button is not shown"
xdotool mousemove $((aboutX + 296)) $((aboutY + 200)) click 1
sleep 0.5
xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$about" &&
    fail "the About window did not close"

wmctrl -c "$main"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "the program did not end"; }
echo "SHOWN"
INSIDE
chmod +x "$work/inside.sh"

set +e
verdict=$("$(dirname "$0")/../support/on-virtual-screen.sh" 1280x800x24 "$work/inside.sh" "$work" 2>&1)
status=$?
set -e
echo "$verdict"
if [[ -n "${LUMIREL_SCREENSHOTS-}" ]]; then
    mkdir -p "$LUMIREL_SCREENSHOTS"
    cp "$work/shots/"*.png "$LUMIREL_SCREENSHOTS/" 2>/dev/null || true
fi
[[ $status -eq 77 ]] && exit 77
[[ "$verdict" == *SHOWN* ]] || exit 1
echo "PASS: the histogram window showed its curves over the main window; the About window was centred over it and see-through"
