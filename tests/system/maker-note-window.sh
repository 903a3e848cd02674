#!/usr/bin/env bash
# The maker-note list in the real program: a copy of it in a folder beside
# links to the real camera files (the tree's root is the program's folder),
# the list chosen from the bottom panel's menu as a user does, its window
# then open over the main window, closed through the window manager while
# the program goes on.
# Exit 77 (skipped) when the X tools or the real camera files are missing.
set -euo pipefail

program=${1:?usage: maker-note-window.sh PROGRAM TESTDATA}
testdata=${LUMIREL_TESTDATA:-${2:?usage: maker-note-window.sh PROGRAM TESTDATA}}
for tool in xdotool xprop; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
shopt -s nullglob
files=("$testdata"/*.jpg)
if [[ ${#files[@]} -eq 0 ]]; then echo "SKIP: no real camera files in $testdata"; exit 77; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/home/.config"
cp "$program" "$work/app/Lumirel"
for f in "${files[@]}"; do ln -s "$f" "$work/app/"; done
# Root folder: the program's own.
printf '%s\r\n' E "" "" "" "" "" 255 Normal 20 20 900 560 1 > "$work/app/VoduDede.cfg"

cat > "$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
work=$1
source "$2"
list="Canon Exif IFD"
start_program
wait_for "$main" || fail "the main window was not shown"
sleep 1
choose_from_panel_menu 3  # the list
wait_for "$list" || fail "the maker-note list window was not shown"
sleep 0.5
listwin=$(xdotool search --name "^$list\$" | head -1)
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | cut -d'#' -f2)
above=0 seen_main=0
for id in $stacking; do
    (( id == win )) && seen_main=1
    (( id == listwin && seen_main )) && above=1
done
[[ $above -eq 1 ]] || fail "the list window is not over the main window"
wmctrl -c "$list"
for _ in $(seq 50); do wmctrl -l | grep -qF "$list" || break; sleep 0.1; done
wmctrl -l | grep -qF "$list" && fail "the list window did not close"
kill -0 "$pid" 2>/dev/null || fail "the program ended with the list window"
wmctrl -l | grep -qF "$main" || fail "the main window went with the list window"
wmctrl -c "$main"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "the program did not end"; }
echo "LISTED"
INSIDE
chmod +x "$work/inside.sh"

steps=$(realpath "$(dirname "$0")")/on-screen-steps.sh
set +e
verdict=$("$(dirname "$0")/../support/on-virtual-screen.sh" 1280x800x24 "$work/inside.sh" "$work" "$steps" 2>&1)
status=$?
set -e
echo "$verdict"
[[ $status -eq 77 ]] && exit 77
[[ "$verdict" == *LISTED* ]] || exit 1
echo "PASS: the maker-note list window opened over the main window and closed"
