#!/usr/bin/env bash
# A desktop that starts the program minimised (here openbox's rule for the
# program): the window stays iconic, the program runs, and restoring it
# shows the window centred and in its fixed size.
. "$(dirname "$0")/session.sh"

startX
startWindowManager "<iconic>yes</iconic>"
startProgram minimised

xprop -id "$WINDOW" WM_STATE | grep -q "window state: Iconic" || fail "not started minimised"
[ "$(windowInfo "Map State")" = IsUnMapped ] || fail "a minimised window is on screen"

wmctrl -i -a "$WINDOW" || fail "wmctrl"
waitFor 5 sh -c "xprop -id $WINDOW WM_STATE | grep -q 'window state: Normal'" || fail "not restored"
read -r left right top bottom < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
[ "$(windowInfo Width)x$(windowInfo Height)" = 281x238 ] || fail "restored size $(windowInfo Width)x$(windowInfo Height)"
[ $(($(windowInfo "Absolute upper-left X") - left)) -eq $(((1024 - 281 - left - right) / 2)) ] || fail "not centred"
[ $(($(windowInfo "Absolute upper-left Y") - top)) -eq $(((768 - 238 - top - bottom) / 2)) ] || fail "not centred"
echo PASS
