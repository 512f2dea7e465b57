#!/usr/bin/env bash
# The window as a window manager sees it and as a user handles it, under the
# window manager named first (openbox, xfwm4, kwin, mutter, metacity, or
# none), one check a run; each waits for the window to come where it should:
#   hints        title, fixed client size and size hints, icon, class
#   centred      the outer frame centred on the screen at the first show,
#                where the window comes up: it takes no other place on screen
#   late-frame   centred as above with the window manager late to tell the
#                frame: stopped until the program has asked for it and then
#                mapped the window or had a moment to (frame_request_pause.py)
#   no-maximise  no maximise button or action asked for
#   fullscreen   a full-screen request refused: back to the normal state, in
#                its fixed size and place
#   minimise     minimised as a taskbar does, restored, and the control that
#                had the focus has it again: a key answers through it
#   moved        moved by the user, it stays there
# Usage: tst_window.sh WM CHECK
. "$(dirname "$0")/session.sh"

wm=${1:?window manager}
check=${2:?check}

clientSize() {
    echo "$(windowInfo Width)x$(windowInfo Height)"
}

hasSize() {
    [ "$(clientSize)" = "$1" ]
}

isAt() {
    [ "$(clientPlace)" = "$1" ]
}

checkHints() {
    [ "$(xdotool getwindowname "$WINDOW")" = "$TITLE" ] || fail "title is $(xdotool getwindowname "$WINDOW")"
    waitFor 5 hasSize 281x238 || fail "client size $(clientSize)"
    local hints
    hints=$(xprop -id "$WINDOW" WM_NORMAL_HINTS)
    grep -q "minimum size: 281 by 238" <<<"$hints" || fail "minimum size: $hints"
    grep -q "maximum size: 281 by 238" <<<"$hints" || fail "maximum size: $hints"
    xprop -id "$WINDOW" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "no 32 x 32 window icon"
    xprop -id "$WINDOW" WM_CLASS | grep -q '"vorlance"' || fail "window class"
}

# Centred by its frame from the moment it is on screen: it never moves by
# itself (see cameUpCentred).
checkCentred() {
    cameUpCentred
    if [ "$wm" != none ]; then
        local left right top bottom
        read -r left right top bottom < <(frameExtents)
        [ "${top:-0}" -gt 0 ] || fail "$wm gave no frame"
    fi
}

# The window manager stopped (SIGSTOP) until the program has asked for the
# frame, then resumed (see frame_request_pause.py): call before startProgram.
holdFrameAnswer() {
    python3 "$(dirname "$0")/frame_request_pause.py" "$WM_PID" >"$WORK/pause" 2>"$WORK/pause.log" &
    PAUSE_PID=$!
    PIDS+=($PAUSE_PID)
    waitFor 10 grep -q watching "$WORK/pause.log" || fail "the pause did not start: $(cat "$WORK/pause.log")"
    stopWindowManagerUngrabbed
}

# The window manager stopped at a moment it does not hold the X server.
# openbox grabs the server for a moment at a time as it starts (binding its
# keys, taking on the windows there); stopped in such a grab, it would keep
# every other client waiting, the program too, until the pause gave up.
# Once stopped, the server must still answer another client; if it does
# not, the window manager goes on until it does, and is stopped again.
stopWindowManagerUngrabbed() {
    local attempt
    for attempt in 1 2 3 4 5; do
        kill -STOP "$WM_PID" || fail "$wm not stopped"
        waitFor 5 processStopped "$WM_PID" || fail "$wm did not stop"
        serverAnswers && return
        kill -CONT "$WM_PID"
        waitFor 10 serverAnswers || fail "the X server does not answer with $wm resumed"
    done
    fail "$wm held the X server each of the $attempt times it was stopped"
}

# A round trip to the X server from a client of its own, within a second:
# none comes while another client holds the server.
serverAnswers() {
    timeout 1 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1
}

checkLateFrame() {
    waitFor 15 grep -q resumed "$WORK/pause" || fail "$wm not resumed: $(cat "$WORK/pause" "$WORK/pause.log")"
    grep -q asked "$WORK/pause" || fail "no request for the frame heard: $(cat "$WORK/pause")"
    cameUpCentred
    echo "$wm $(tail -n1 "$WORK/pause")"
}

# The window asks for no maximise button or function (Motif hints: flags,
# functions, decorations), and a window manager that lists the actions it
# allows lists no maximise.
checkNoMaximise() {
    local flags functions decorations
    read -r flags functions decorations < <(xprop -id "$WINDOW" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
    [ $((functions & 0x11)) -eq 0 ] || fail "Motif functions $functions allow maximising"
    [ $((decorations & 0x41)) -eq 0 ] || fail "Motif decorations $decorations ask for a maximise button"
    if [ "$wm" != openbox ]; then
        # openbox lists maximise for every window it frames.
        ! xprop -id "$WINDOW" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE || fail "$wm allows maximising"
    fi
}

hasState() {
    xprop -id "$WINDOW" _NET_WM_STATE | grep -q "$1"
}

inNormalState() {
    ! hasState _NET_WM_STATE_FULLSCREEN && [ "$(clientSize)" = 281x238 ] && [ "$(clientPlace)" = "$place" ]
}

checkFullscreenRefused() {
    waitFor 5 isCentred || fail "not centred: $(centring)"
    place=$(clientPlace)
    wmctrl -i -r "$WINDOW" -b add,fullscreen || fail "wmctrl"
    # The window manager handles its requests in order: once the second has
    # taken effect, so has the first.
    wmctrl -i -r "$WINDOW" -b add,skip_pager || fail "wmctrl"
    waitFor 5 hasState _NET_WM_STATE_SKIP_PAGER || fail "$wm did not handle the requests"
    waitFor 5 inNormalState || fail "after a full-screen request: $(clientSize) at $(clientPlace)," \
        "$(xprop -id "$WINDOW" _NET_WM_STATE)"
}

wmState() {
    xprop -id "$WINDOW" WM_STATE | grep -q "window state: $1"
}

# A picture of a panel of the status bar, question (0) or score (1): the
# panel's columns, the bar's whole height.
panel() {
    local x width barY barHeight
    read -r x _ width _ < <(formPlace "StatusBar1.$1")
    read -r _ barY _ barHeight < <(formPlace StatusBar1)
    import -window "$WINDOW" -crop "${width}x${barHeight}+${x}+${barY}" +repage "$2" 2>/dev/null
}

panelChangedFrom() {
    panel "$1" "$WORK/now.png" && ! cmp -s "$2" "$WORK/now.png"
}

isViewable() {
    xwininfo -id "$WINDOW" | grep -q IsViewable
}

checkMinimiseAndRestore() {
    xdotool windowactivate "$WINDOW" 2>/dev/null
    waitFor 5 isActive || fail "not activated"
    waitFor 5 panel 0 "$WORK/question.png" || fail "no picture of the window"
    panel 1 "$WORK/score.png" || fail "no picture of the window"
    # The focus is on Yes, the first stop; Tab gives it to No.
    xdotool key Tab || fail "key"
    xdotool windowminimize "$WINDOW" || fail "minimise"
    waitFor 5 wmState Iconic || fail "not minimised: $(xprop -id "$WINDOW" WM_STATE | grep state)"
    # A taskbar's button restores the window by activating it.
    wmctrl -i -a "$WINDOW" || fail "wmctrl"
    waitFor 5 wmState Normal || fail "not restored"
    waitFor 5 isViewable || fail "restored but not on screen"
    waitFor 5 hasSize 281x238 || fail "restored size $(clientSize)"
    waitFor 5 isActive || fail "restored but not active"
    # Space answers through No, which had the focus: question 2, and no
    # point scored, as Yes would have.
    xdotool key space || fail "key"
    waitFor 5 panelChangedFrom 0 "$WORK/question.png" || fail "the key was not answered"
    panel 1 "$WORK/now.png" && cmp -s "$WORK/score.png" "$WORK/now.png" ||
        fail "the key answered through another control than No"
}

isActive() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$WINDOW" ]
}

movedFrom() {
    [ "$(clientPlace)" != "$1" ]
}

# Moved away and activated again, the window is not put back in the centre.
checkMovedStays() {
    waitFor 5 isCentred || fail "not centred: $(centring)"
    local centred moved
    centred=$(clientPlace)
    xdotool windowmove "$WINDOW" 40 50 || fail "move"
    waitFor 5 movedFrom "$centred" ||
        fail "not moved from $centred"
    moved=$(clientPlace)
    xdotool windowactivate "$WINDOW" 2>/dev/null
    waitFor 5 isActive || fail "not activated"
    answerSomeQuestions
    waitFor 5 isAt "$moved" || fail "moved back from $moved to $(clientPlace)"
}

startX
startWindowManager "$wm"
case "$check" in
centred) watchPlaces ;;
late-frame)
    watchPlaces
    holdFrameAnswer
    ;;
esac
startProgram

case "$check" in
hints) checkHints ;;
centred) checkCentred ;;
late-frame) checkLateFrame ;;
no-maximise) checkNoMaximise ;;
fullscreen) checkFullscreenRefused ;;
minimise) checkMinimiseAndRestore ;;
moved) checkMovedStays ;;
*) fail "unknown check $check" ;;
esac
echo PASS
