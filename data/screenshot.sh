#!/usr/bin/env bash
# Takes the picture of the window that the README and the software-centre
# listing show: the program started on an X server of its own under openbox
# (whose frame comes into the picture), in the desktop's default font
# resolution, captured once it has drawn its first page and two captures in
# a row are alike, so that nothing is caught half-drawn.
# Usage: PROGRAM=build/src/app/vorlance data/screenshot.sh OUTPUT.png
. "$(dirname "$0")/../tests/process/session.sh"
output=${1:?the PNG file to write}

# capture FILE: the window with its frame, as the screen shows it.
capture() {
    import -silent -frame -window "$WINDOW" "png:$1" 2>/dev/null
}
# Two captures alike, and not one colour only.
settled() {
    capture "$WORK/a.png" && capture "$WORK/b.png" &&
        [ "$(compare -metric AE "$WORK/a.png" "$WORK/b.png" null: 2>&1)" = 0 ] &&
        [ "$(convert "$WORK/b.png" -colorspace gray -format '%[fx:standard_deviation > 0.05]' info:)" = 1 ]
}

# A home of its own: nothing of the user's settings comes into the picture.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
startX
startWindowManager
startProgram
waitFor 10 settled || fail "the window never settled into one picture"
# No time, gamma or other chunk that changes from run to run.
convert "$WORK/b.png" -strip "png:$output" || fail "convert"
echo "$output: $(identify -format '%wx%h' "$output")"
