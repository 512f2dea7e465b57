#!/usr/bin/env bash
# The window at a desktop font resolution (Xft.dpi) other than 96: Qt scales
# the whole window by dpi / 96, so its client area in screen pixels is
# 281 x 238 times that, and it is still centred by its frame (to the pixel
# Qt's scaled coordinates can express). Usage: tst_scaling.sh DPI
. "$(dirname "$0")/session.sh"

dpi=${1:?dpi}
startX "$dpi"
startWindowManager
watchPlaces
startProgram

scaled() { awk -v size="$1" -v dpi="$dpi" 'BEGIN { printf "%d", size * dpi / 96 + 0.5 }'; }
width=$(scaled 281)
height=$(scaled 238)
hasScaledSize() {
    [ "$(windowInfo Width)x$(windowInfo Height)" = "${width}x$height" ]
}
waitFor 5 hasScaledSize || fail "client size $(windowInfo Width)x$(windowInfo Height), expected ${width}x$height"

# Centred by its frame from the moment it is on screen (see cameUpCentred).
cameUpCentred "$width" "$height"
echo PASS
