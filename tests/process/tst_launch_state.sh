#!/usr/bin/env bash
# A desktop that starts the program minimised or maximised (here openbox's
# rule for the program). Minimised: the window stays iconic, the program
# runs, and restoring it shows the window centred in its fixed size.
# Maximised: the window covers the screen although it offers no maximise
# button, and goes back to its fixed size, centred, when restored.
# Usage: tst_launch_state.sh minimised | maximised
. "$(dirname "$0")/session.sh"

state=${1:?minimised or maximised}

hasSize() {
    [ "$(windowInfo Width)x$(windowInfo Height)" = "$1" ]
}

startMinimised() {
    startWindowManager openbox "<iconic>yes</iconic>"
    startProgram minimised
    xprop -id "$WINDOW" WM_STATE | grep -q "window state: Iconic" || fail "not started minimised"
    [ "$(windowInfo "Map State")" = IsUnMapped ] || fail "a minimised window is on screen"

    wmctrl -i -a "$WINDOW" || fail "wmctrl"
    waitFor 5 sh -c "xprop -id $WINDOW WM_STATE | grep -q 'window state: Normal'" || fail "not restored"
    waitFor 5 hasSize 281x238 || fail "restored size $(windowInfo Width)x$(windowInfo Height)"
    # openbox animates the restore; the window is in its place when that ends.
    waitFor 5 isCentred || fail "not centred: $(centring)"
}

coversScreen() {
    local left right top bottom
    read -r left right top bottom < <(frameExtents) && [ -n "$bottom" ] || return 1
    [ "$(windowInfo Width)" -eq $((1024 - left - right)) ] && [ "$(windowInfo Height)" -eq $((768 - top - bottom)) ]
}

startMaximised() {
    startWindowManager openbox "<maximized>yes</maximized>"
    startProgram
    waitFor 5 coversScreen || fail "maximised window is $(windowInfo Width)x$(windowInfo Height)"
    xprop -id "$WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || fail "not maximised"

    wmctrl -i -r "$WINDOW" -b remove,maximized_vert,maximized_horz || fail "wmctrl"
    waitFor 5 hasSize 281x238 || fail "restored size $(windowInfo Width)x$(windowInfo Height)"
    xprop -id "$WINDOW" WM_NORMAL_HINTS | grep -q "maximum size: 281 by 238" || fail "no longer fixed in size"
    waitFor 5 restoredCentred || fail "restored, not centred: $(centring)"
}

# openbox at times keeps a resize handle below the window it restores,
# though the window is fixed in size again (a frame of 1, 1, 20, 5 for the
# 1, 1, 20, 1 it has otherwise): the window is then centred by its frame
# without the handle, which is as wide as the bottom edge is past the sides.
restoredCentred() {
    isCentred && return 0
    local left right top bottom
    read -r left right top bottom < <(frameExtents) && [ -n "$bottom" ] || return 1
    local handle=$((bottom - left))
    [ "$handle" -gt 0 ] && isCentred 281 238 $((handle / 2))
}

startX
case "$state" in
minimised) startMinimised ;;
maximised) startMaximised ;;
*) fail "unknown state $state" ;;
esac
echo PASS
