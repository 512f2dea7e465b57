#!/usr/bin/env bash
# The window as a window manager sees it and as a user handles it, under the
# window manager named first (openbox, xfwm4, kwin, or none), one check a run:
#   hints        title, fixed client size and size hints, icon, class
#   centred      the outer frame centred on the screen at the first show
#   no-maximise  no maximise button or action asked for
#   fullscreen   a full-screen request refused: back to the normal state, in
#                its fixed size and place
#   minimise     minimised as a taskbar does, restored, then still answering
#                a click
#   moved        moved by the user, it stays there
# Usage: tst_window.sh WM CHECK
. "$(dirname "$0")/session.sh"

wm=${1:?window manager}
check=${2:?check}

# The frame as the window manager drew it: left, right, top, bottom.
frameExtents() {
    read -r left right top bottom < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
    left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
}

clientPlace() {
    echo "$(windowInfo "Absolute upper-left X"),$(windowInfo "Absolute upper-left Y")"
}

clientSize() {
    echo "$(windowInfo Width)x$(windowInfo Height)"
}

isCentred() {
    frameExtents
    local width=$((281 + left + right)) height=$((238 + top + bottom))
    [ "$(clientPlace)" = "$(((1024 - width) / 2 + left)),$(((768 - height) / 2 + top))" ]
}

checkHints() {
    [ "$(xdotool getwindowname "$WINDOW")" = "$TITLE" ] || fail "title is $(xdotool getwindowname "$WINDOW")"
    [ "$(clientSize)" = 281x238 ] || fail "client size $(clientSize)"
    local hints
    hints=$(xprop -id "$WINDOW" WM_NORMAL_HINTS)
    grep -q "minimum size: 281 by 238" <<<"$hints" || fail "minimum size: $hints"
    grep -q "maximum size: 281 by 238" <<<"$hints" || fail "maximum size: $hints"
    xprop -id "$WINDOW" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "no 32 x 32 window icon"
    xprop -id "$WINDOW" WM_CLASS | grep -q '"vorlance"' || fail "window class"
}

checkCentred() {
    if [ "$wm" != none ]; then
        frameExtents
        [ "$top" -gt 0 ] || fail "$wm gave no frame"
    fi
    waitFor 2 isCentred || fail "client at $(clientPlace) in a frame of $left, $right, $top, $bottom"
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
    waitFor 2 isCentred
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

statusBar() {
    import -window "$WINDOW" -crop 100x19+0+219 +repage "$WORK/$1.png" 2>/dev/null
}

checkMinimiseAndRestore() {
    xdotool windowminimize "$WINDOW" || fail "minimise"
    waitFor 5 wmState Iconic || fail "not minimised"
    # A taskbar's button restores the window by activating it.
    wmctrl -i -a "$WINDOW" || fail "wmctrl"
    waitFor 5 wmState Normal || fail "not restored"
    waitFor 5 sh -c "xwininfo -id $WINDOW | grep -q IsViewable" || fail "restored but not on screen"
    [ "$(clientSize)" = 281x238 ] || fail "restored size $(clientSize)"
    # A click on Yes answers question 1: the status bar moves on to question 2.
    waitFor 5 statusBar before || fail "no picture of the window"
    xdotool mousemove --window "$WINDOW" 53 196 click 1 || fail "click"
    waitFor 5 sh -c "import -window $WINDOW -crop 100x19+0+219 +repage '$WORK/after.png' &&
        ! cmp -s '$WORK/before.png' '$WORK/after.png'" || fail "the click on Yes was not answered"
}

isActive() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$WINDOW" ]
}

movedFrom() {
    [ "$(clientPlace)" != "$1" ]
}

# Moved away and activated again, the window is not put back in the centre.
checkMovedStays() {
    waitFor 2 isCentred
    local centred moved
    centred=$(clientPlace)
    xdotool windowmove "$WINDOW" 40 50 || fail "move"
    waitFor 5 movedFrom "$centred" ||
        fail "not moved from $centred"
    moved=$(clientPlace)
    xdotool windowactivate "$WINDOW" 2>/dev/null
    waitFor 5 isActive || fail "not activated"
    answerSomeQuestions
    [ "$(clientPlace)" = "$moved" ] || fail "moved back from $moved to $(clientPlace)"
}

startX
startWindowManager "$wm"
startProgram

case "$check" in
hints) checkHints ;;
centred) checkCentred ;;
no-maximise) checkNoMaximise ;;
fullscreen) checkFullscreenRefused ;;
minimise) checkMinimiseAndRestore ;;
moved) checkMovedStays ;;
*) fail "unknown check $check" ;;
esac
echo PASS
