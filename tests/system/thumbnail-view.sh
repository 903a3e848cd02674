#!/usr/bin/env bash
# The thumbnail view in the real program, on the real camera files: a double
# click on the picture shows the grid of tiles, a double click on a tile shows
# that file's picture in the single view, and the thumbnail button goes back
# to the grid. The screenshots are compared with each other: the picture shown
# from tile 0 is the one shown at the start (the first file), the one from
# tile 1 another. LUMIREL_SHOTS keeps the screenshots in that folder.
# Exit 77 (skipped) when the X tools or the real camera files are missing.
set -euo pipefail

program=${1:?usage: thumbnail-view.sh PROGRAM SCREENPROBE TESTDATA}
probe=$(realpath "${2:?usage: thumbnail-view.sh PROGRAM SCREENPROBE TESTDATA}")
testdata=${LUMIREL_TESTDATA:-${3:?usage: thumbnail-view.sh PROGRAM SCREENPROBE TESTDATA}}
command -v xdotool >/dev/null 2>&1 || { echo "SKIP: xdotool is not installed"; exit 77; }
shopt -s nullglob
files=("$testdata"/*.jpg)
if [[ ${#files[@]} -lt 6 ]]; then echo "SKIP: no real camera files in $testdata"; exit 77; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/home/.config" "$work/shots"
cp "$program" "$work/app/Lumirel"
for f in "${files[@]}"; do ln -s "$f" "$work/app/"; done
# Root folder: the program's own; background pure green, so the grid's gaps are known.
printf '%s\r\n' E "" "" "" "" "" 65280 Normal 20 20 900 600 1 > "$work/app/VoduDede.cfg"

cat > "$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
work=$1
probe=$2
source "$3"
shot() { sleep 1.5; "$probe" screen "$work/shots/$1.png" >/dev/null || fail "no screenshot"; }
colour() { "$probe" pixel "$work/shots/$1.png" "$2" "$3"; }
same() { "$probe" same "$work/shots/$1.png" "$work/shots/$2.png" "${area[@]}"; }
double_click() { xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1; }
start_program
wait_for "$main" || fail "the main window was not shown"
win=$(xdotool search --name "^$main\$" | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
# The picture area lies right of the list panel (210) and its splitter (4),
# inside a one-pixel border. Cells of 160 with gaps of 6, three columns here,
# centred (84 pixels left of the first with the vertical bar).
left=$((X + 215)) top=$((Y + 1))
area=($left $top 600 450)
tile_y=$((top + 6 + 80))
tile0_x=$((left + 84 + 80)) tile1_x=$((left + 84 + 166 + 80)) gap_x=$((left + 84 + 163))
green="0 255 0"

shot 1-single
double_click $((left + 300)) $((top + 200))  # on the picture: into the grid
shot 2-grid
[[ $(colour 2-grid $gap_x $tile_y) == "$green" ]] || fail "no gap between the first two tiles"
[[ $(colour 2-grid $tile0_x $tile_y) != "$green" ]] || fail "no first tile"
[[ $(colour 2-grid $tile1_x $tile_y) != "$green" ]] || fail "no second tile"
same 1-single 2-grid && fail "the picture area did not change"

double_click $tile1_x $tile_y  # the second file in the single view
shot 3-second
same 1-single 3-second && fail "the second tile showed the first picture"
[[ $(colour 3-second $gap_x $tile_y) == "$green" ]] && same 2-grid 3-second &&
    fail "the grid is still shown"

xdotool mousemove $((X + 347)) $((Y + HEIGHT - 39)) click 1  # back: the thumbnail button
shot 4-back
[[ $(colour 4-back $gap_x $tile_y) == "$green" ]] || fail "the grid did not come back"
same 3-second 4-back && fail "the grid did not come back"
same 2-grid 4-back && fail "the frame did not move to the second tile"

double_click $tile0_x $tile_y  # the first file again, as at the start
shot 5-first
same 1-single 5-first || fail "the first tile did not show the first picture as at the start"

close_program
echo "SHOWN"
INSIDE
chmod +x "$work/inside.sh"

steps=$(realpath "$(dirname "$0")")/on-screen-steps.sh
set +e
verdict=$("$(dirname "$0")/../support/on-virtual-screen.sh" 1280x800x24 "$work/inside.sh" "$work" "$probe" "$steps" 2>&1)
status=$?
set -e
if [[ -n ${LUMIREL_SHOTS-} ]]; then cp "$work"/shots/*.png "$LUMIREL_SHOTS"/ 2>/dev/null || true; fi
echo "$verdict"
[[ $status -eq 77 ]] && exit 77
[[ "$verdict" == *SHOWN* ]] || exit 1
echo "PASS: grid, a tile's picture, and back"
