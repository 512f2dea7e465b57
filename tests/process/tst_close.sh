#!/usr/bin/env bash
# Every way of ending the program from outside, in the middle of the quiz:
# the window manager's close request, Alt+F4, and the signals of a shell or a
# service manager. Each ends the program at once, asking nothing, with exit
# code 0. Usage: tst_close.sh wm-close | alt-f4 | SIGTERM | SIGINT | SIGHUP
. "$(dirname "$0")/session.sh"

way=${1:?way of closing}
startX
startWindowManager
startProgram
answerSomeQuestions

case "$way" in
wm-close) wmctrl -i -c "$WINDOW" || fail "wmctrl" ;;
alt-f4)
    xdotool windowactivate --sync "$WINDOW" || fail "activate"
    xdotool key --clearmodifiers alt+F4
    ;;
SIG*) kill -s "$way" "$PROGRAM_PID" ;;
*) fail "unknown way $way" ;;
esac

# A question or a confirmation box would keep the program running.
waitForExit 5
[ "$EXIT_CODE" = 0 ] || fail "exit code after $way: $EXIT_CODE; $(cat "$WORK/program.log")"
echo PASS
