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
