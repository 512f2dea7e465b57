#!/usr/bin/env bash
# Every way of ending the program from outside, in the middle of the quiz:
# the close box in the title bar, the window manager's close request, Alt+F4,
# and the signals of a shell or a service manager. Each ends the program at
# once, asking nothing, with exit code 0. The window manager is openbox unless
# named (see startWindowManager).
# Usage: tst_close.sh close-box | wm-close | alt-f4 | SIGTERM | SIGINT | SIGHUP [WM]
. "$(dirname "$0")/session.sh"

way=${1:?way of closing}
wm=${2:-openbox}

# Every window manager here puts the close box last at the right end of the
# title bar: a square as high as the title bar, less the frame's border.
clickCloseBox() {
    local left right top bottom x y
    read -r left right top bottom < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    x=$(($(windowInfo "Absolute upper-left X") + 281 + right - top / 2))
    y=$(($(windowInfo "Absolute upper-left Y") - top / 2))
    xdotool mousemove --sync "$x" "$y" click 1 || fail "click"
}

startX
startWindowManager "$wm"
startProgram
answerSomeQuestions

case "$way" in
close-box) clickCloseBox ;;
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
