# The program under test: started in the test's session, its main window
# found, its end waited for.

# The program as a screen reader finds it: an X server, the accessibility
# bus (AT-SPI) in the test's session bus, a window manager, and the program
# with its bridge to that bus on.
startAccessibleProgram() {
    startX
    startAccessibilityBus
    startWindowManager
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 startProgram
}

# Starts the program and sets WINDOW to its main window once the window
# manager has taken it on (visible, or "minimised"). xdotool's search takes a
# window that meets any one of its conditions unless told --all: mutter 48's
# frame of the window (drawn by another client, mutter-x11-frames) bears the
# window's title.
startProgram() {
    "$PROGRAM" >"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    PIDS+=($PROGRAM_PID)
    local visible=--onlyvisible managed=true
    [ "${1:-}" = minimised ] && visible=
    [ -n "${WM_PID:-}" ] && managed="xprop -id \$(head -n1 '$WORK/window') WM_STATE | grep -q 'window state'"
    waitFor 10 sh -c "xdotool search --all $visible --pid $PROGRAM_PID --name '^$TITLE\$' >'$WORK/window' && $managed" ||
        fail "the window did not appear: windows found: $(tr '\n' ' ' <"$WORK/window");" \
            "program $(programEnded && echo ended || echo running); $(tail -n 5 "$WORK/program.log")"
    WINDOW=$(head -n1 "$WORK/window")
}

# The program's visible top-level windows, one id a line.
visibleWindows() {
    xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name '.*' 2>/dev/null
}


programEnded() {
    processEnded "$PROGRAM_PID"
}


# Waits at most $1 seconds for the program to end; sets EXIT_CODE to its
# exit code, or to "still running". The one result kept in a variable: only
# the shell that started the program can collect its exit code, never a
# $(...) subshell.
waitForExit() {
    EXIT_CODE="still running"
    waitFor "$1" programEnded || return
    forgetProcess "$PROGRAM_PID"
    wait "$PROGRAM_PID"
    EXIT_CODE=$?
}
