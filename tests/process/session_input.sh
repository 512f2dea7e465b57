# Input as a user gives it, through the X server (xdotool).

# Clicks the "Yes" button a few times, as a user in the middle of the quiz.
answerSomeQuestions() {
    local i
    xdotool mousemove --window "$WINDOW" 53 196 || fail "mouse"
    for i in 1 2 3; do
        xdotool click 1
    done
    waitFor 5 sh -c "xdotool search --all --pid $PROGRAM_PID --name '.*' >/dev/null" || fail "the window went away"
}

# Where the showing control of role $1 (as pyatspi names roles: PUSH_BUTTON)
# and accessible name $2 is in WINDOW's client area, as the accessibility
# bus tells it: prints "X Y WIDTH HEIGHT". Needs the program on the bus
# (startAccessibilityBus, then startProgram with its bridge on).
controlArea() {
    local found place x y width height
    found=$(/usr/bin/python3 "$sessionDir/atspi_tree.py" vorlance find "$1" "$2") || return 1
    read -r x y width height <<<"$found"
    place=$(clientPlace)
    echo $((x - ${place%,*})) $((y - ${place#*,})) "$width" "$height"
}

# The pointer onto the middle of that control (controlArea's arguments).
pointAt() {
    local x y width height
    read -r x y width height < <(controlArea "$1" "$2") && [ -n "$height" ] || fail "no $1 \"$2\" on the accessibility bus"
    xdotool mousemove --window "$WINDOW" $((x + width / 2)) $((y + height / 2)) || fail "mouse"
}
