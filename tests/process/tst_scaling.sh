#!/usr/bin/env bash
# The window at a desktop font resolution (Xft.dpi) other than 96: Qt scales
# the whole window by dpi / 96, so its client area in screen pixels is
# 281 x 238 times that, and it is still centred by its frame (to the pixel
# Qt's scaled coordinates can express). Usage: tst_scaling.sh DPI
. "$(dirname "$0")/session.sh"

dpi=${1:?dpi}
startX "$dpi"
startWindowManager
startProgram

scaled() { awk -v size="$1" -v dpi="$dpi" 'BEGIN { printf "%d", size * dpi / 96 + 0.5 }'; }
width=$(scaled 281)
height=$(scaled 238)
hasScaledSize() {
    [ "$(windowInfo Width)x$(windowInfo Height)" = "${width}x$height" ]
}
waitFor 5 hasScaledSize || fail "client size $(windowInfo Width)x$(windowInfo Height), expected ${width}x$height"

# The frame's place, once the window manager has framed the window and the
# program has placed it by that frame: read until it settles.
isCentred() {
    read -r left right top bottom < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
    [ -n "$bottom" ] || return 1
    x=$(($(windowInfo "Absolute upper-left X") - left))
    y=$(($(windowInfo "Absolute upper-left Y") - top))
    expectedX=$(((1024 - width - left - right) / 2))
    expectedY=$(((768 - height - top - bottom) / 2))
    [ $((x - expectedX)) -ge -1 ] && [ $((x - expectedX)) -le 1 ] &&
        [ $((y - expectedY)) -ge -1 ] && [ $((y - expectedY)) -le 1 ]
}
x= y= expectedX= expectedY=
waitFor 5 isCentred || fail "frame at $x, $y, expected $expectedX, $expectedY"
echo PASS
