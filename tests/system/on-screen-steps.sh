# Steps that the real-window scripts share on the virtual screen. Sourced by
# their inside part, with `work` set: the program copied into $work/app, its
# home in $work/home.

main="Lumirel 1.9.6"

# Starts the program from its folder; its output goes to $work/program.log.
start_program() {
    cd "$work/app" || exit 1
    HOME=$work/home XDG_CONFIG_HOME=$work/home/.config ./Lumirel >"$work/program.log" 2>&1 &
    pid=$!
}

fail() {
    echo "FAIL: $*"
    cat "$work/program.log"
    kill "$pid" 2>/dev/null
    exit 1
}

# Waits up to 10 s for a window whose title holds the text.
wait_for() {
    for _ in $(seq 100); do wmctrl -l | grep -qF "$1" && return 0; sleep 0.1; done
    return 1
}

# Chooses, as a user does, the enabled item that many places from the end of
# the bottom panel's menu: a right click on the panel, above the status bar,
# then the arrow keys. Sets `win` to the main window.
choose_from_panel_menu() {
    win=$(xdotool search --name "^$main\$" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$win")"
    xdotool mousemove $((X + 3)) $((Y + HEIGHT - 19 - 20)) click 3
    sleep 0.8
    local keys=()
    for _ in $(seq "$1"); do keys+=(Up); done
    xdotool key "${keys[@]}" Return
}

# Closes the main window through the window manager and waits up to 10 s for
# the program to end.
close_program() {
    wmctrl -c "$main"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "the program did not end"; }
    return 0
}
