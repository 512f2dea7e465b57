#!/usr/bin/env bash
# The window as the window manager sees it: its title, its fixed client size,
# its frame centred on the screen, its icon; and without a window manager,
# the window centred by itself.
. "$(dirname "$0")/session.sh"

checkCentred() {
    local frameLeft=$1 frameRight=$2 frameTop=$3 frameBottom=$4
    local x y width height
    x=$(windowInfo "Absolute upper-left X")
    y=$(windowInfo "Absolute upper-left Y")
    width=$((281 + frameLeft + frameRight))
    height=$((238 + frameTop + frameBottom))
    [ $((x - frameLeft)) -eq $(((1024 - width) / 2)) ] || fail "frame left $((x - frameLeft)), outer width $width"
    [ $((y - frameTop)) -eq $(((768 - height) / 2)) ] || fail "frame top $((y - frameTop)), outer height $height"
}

startX
startWindowManager
startProgram

[ "$(xdotool getwindowname "$WINDOW")" = "$TITLE" ] || fail "title is $(xdotool getwindowname "$WINDOW")"
[ "$(windowInfo Width)x$(windowInfo Height)" = "281x238" ] || fail "client size $(windowInfo Width)x$(windowInfo Height)"

hints=$(xprop -id "$WINDOW" WM_NORMAL_HINTS)
grep -q "minimum size: 281 by 238" <<<"$hints" || fail "minimum size: $hints"
grep -q "maximum size: 281 by 238" <<<"$hints" || fail "maximum size: $hints"

xprop -id "$WINDOW" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "no 32 x 32 window icon"
xprop -id "$WINDOW" WM_CLASS | grep -q '"vorlance"' || fail "window class"

# The frame as the window manager drew it: left, right, top, bottom.
read -r left right top bottom < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
[ "${top:-0}" -gt 0 ] || fail "the window manager gave no frame"
checkCentred "$left" "$right" "$top" "$bottom"

# Without a window manager there is no frame, and the window centres itself.
kill "$WM_PID"
wait "$WM_PID" 2>/dev/null
WM_PID=
kill "$PROGRAM_PID"
wait "$PROGRAM_PID"
startProgram
checkCentred 0 0 0 0
echo PASS
