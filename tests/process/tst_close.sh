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
# title bar: a square as high as the title bar, less the frame's border. It
# is clicked once it shows, as a user would: mutter takes a frame's clicks
# only once it has drawn the frame, up to a second after the window is mapped.
clickCloseBox() {
    # Framed and centred by its frame, where it stays: the close box is
    # then where the frame extents say.
    waitFor 5 isCentred || fail "the window did not settle: $(centring)"
    local place left right top bottom
    read -r left right top bottom < <(frameExtents)
    place=$(clientPlace)
    local boxX=$((${place%,*} + 281 + right - top / 2)) boxY=$((${place#*,} - top / 2))
    waitFor 5 drawnAt "$boxX" "$boxY" $((top / 2)) || fail "no close box drawn at $boxX, $boxY"
    timeout 10 xdotool mousemove --sync "$boxX" "$boxY" click 1 || fail "click"
}

startX
startWindowManager "$wm"
startProgram
answerSomeQuestions

case "$way" in
close-box) clickCloseBox ;;
wm-close) wmctrl -i -c "$WINDOW" || fail "wmctrl" ;;
alt-f4)
    timeout 10 xdotool windowactivate --sync "$WINDOW" || fail "activate"
    # KWin's shortcut daemon grabs its keys a while after KWin has started:
    # a key pressed before then goes to the window, which ignores it.
    for tries in 1 2 3 4 5; do
        xdotool key --clearmodifiers alt+F4
        waitFor 1 programEnded && break
    done
    ;;
SIG*) kill -s "$way" "$PROGRAM_PID" ;;
*) fail "unknown way $way" ;;
esac

# A question or a confirmation box would keep the program running.
waitForExit 5
[ "$EXIT_CODE" = 0 ] || fail "exit code after $way: $EXIT_CODE; $(cat "$WORK/program.log")"
echo PASS
