# Input as a user gives it, through the X server (xdotool).

# The test-only tool that prints where the form puts each named control
# (form_places.cpp): FORM_PLACES, else the one built beside PROGRAM.
FORM_PLACES=${FORM_PLACES:-$(dirname "$PROGRAM")/../../tests/process/form_places}

# Where the control named $1 in the form definition (btnOne; StatusBar1.0
# for a panel of the status bar) is in the window's client area, as the
# form lays it out: prints "X Y WIDTH HEIGHT". Asked of the form once a test.
formPlace() {
    if [ ! -s "$WORK/form_places" ]; then
        "$FORM_PLACES" >"$WORK/form_places" 2>"$WORK/form_places.log" ||
            fail "no places from $FORM_PLACES: $(cat "$WORK/form_places.log")"
    fi
    local place
    place=$(awk -v name="$1" '$1 == name { print $2, $3, $4, $5 }' "$WORK/form_places")
    [ -n "$place" ] || fail "no control $1 in the form"
    echo "$place"
}

# The pointer onto the middle of the control named $1 in the form definition.
pointAtControl() {
    local x y width height
    read -r x y width height < <(formPlace "$1") && [ -n "$height" ] || fail "no place of $1 in the form"
    xdotool mousemove --window "$WINDOW" $((x + width / 2)) $((y + height / 2)) || fail "mouse"
}

# Clicks the "Yes" button a few times, as a user in the middle of the quiz.
answerSomeQuestions() {
    local i
    pointAtControl btnOne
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
