# What the window system says of the program's window: its place, the frame
# round it, what is drawn.

# Something drawn in the square of side $3 centred on $1, $2 of the screen:
# a close box's sign against its button, not the plain desktop behind it.
# Drawn: the square's grey levels spread by more than $4 (0.1 unless told).
drawnAt() {
    local side=$3 spread=${4:-0.1}
    [ "$(import -window root -crop "${side}x${side}+$(($1 - side / 2))+$(($2 - side / 2))" +repage png:- |
        convert - -colorspace gray -format "%[fx:standard_deviation > $spread]" info:)" = 1 ]
}

# Reads one "name: value" line of xwininfo for WINDOW.
windowInfo() {
    xwininfo -id "$WINDOW" | sed -n "s/^ *$1: *//p"
}

# The frame the window manager has put round WINDOW, as it tells it in
# _NET_FRAME_EXTENTS: prints "LEFT RIGHT TOP BOTTOM"; fails while it tells
# none.
frameExtents() {
    local frame
    frame=$(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
    [ -n "$frame" ] && echo "$frame"
}

# The frame of WINDOW, 0 0 0 0 without a window manager (see frameExtents).
frameOrNone() {
    if [ -n "${WM_PID:-}" ]; then
        frameExtents
    else
        echo 0 0 0 0
    fi
}

# The client area's place on the screen, "X,Y".
clientPlace() {
    echo "$(windowInfo "Absolute upper-left X"),$(windowInfo "Absolute upper-left Y")"
}

# Where WINDOW's outer frame is and where it would be centred on the
# 1024x768 screen, for a client area of $1 x $2 screen pixels (281 x 238
# unless told): prints "X Y EXPECTED_X EXPECTED_Y"; fails while the window
# manager tells no frame.
framePlace() {
    local width=${1:-281} height=${2:-238} left right top bottom place
    read -r left right top bottom < <(frameOrNone) && [ -n "$bottom" ] || return 1
    place=$(clientPlace)
    echo $((${place%,*} - left)) $((${place#*,} - top)) \
        $(((1024 - width - left - right) / 2)) $(((768 - height - top - bottom) / 2))
}

# Whether WINDOW's frame is centred (framePlace's arguments), to the pixel:
# the window's arithmetic in scaled coordinates, and a window manager's
# rounding of half a frame, may each put it one pixel off. With a fourth
# number, a frame $3 pixels lower is centred too.
isCentred() {
    local x y expectedX expectedY
    read -r x y expectedX expectedY < <(framePlace "${1:-281}" "${2:-238}") && [ -n "$expectedY" ] || return 1
    y=$((y - ${3:-0}))
    [ $((x - expectedX)) -ge -1 ] && [ $((x - expectedX)) -le 1 ] &&
        [ $((y - expectedY)) -ge -1 ] && [ $((y - expectedY)) -le 1 ]
}

# Where WINDOW's frame is and should be, for a failure's message.
centring() {
    local x y expectedX expectedY
    read -r x y expectedX expectedY < <(framePlace "$@")
    echo "frame at ${x:-?}, ${y:-?}, expected ${expectedX:-?}, ${expectedY:-?} (frame $(frameOrNone))"
}

# Starts watching the program's window from before it is mapped: every place
# its client area takes while viewable goes to $WORK/places, one a line (see
# window_places.py; a further argument, --viewable, goes to it). Call before
# startProgram.
watchPlaces() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/window_places.py" "$TITLE" "$@" >"$WORK/places" 2>"$WORK/places.log" &
    PLACES_PID=$!
    PIDS+=($PLACES_PID)
    waitFor 10 grep -q watching "$WORK/places.log" || fail "the watch did not start: $(cat "$WORK/places.log")"
}

# Once the window is centred (isCentred's arguments): the watch has seen
# that place, and stops. The
# window came up where it stays if it was seen before it was mapped and took
# no other place on screen before.
cameUpCentred() {
    waitFor 5 isCentred "$@" || fail "not centred: $(centring "$@")"
    local final x y
    final=$(clientPlace)
    read -r x y _ < <(framePlace "$@")
    waitFor 5 grep -qx "$final" "$WORK/places" || fail "the watch did not see the window at $final: $(cat "$WORK/places.log")"
    stopProcess "$PLACES_PID"
    [ "$(head -n1 "$WORK/places")" = unmapped ] || fail "the window was mapped before the watch found it"
    local seen
    seen=$(sed 1d "$WORK/places" | tr '\n' ' ')
    # KWin (5.27) maps every new window's frame, xmessage's as well as this
    # window's, with the client at the frame's corner, before it places the
    # frame and then the client below the title bar: the client is seen at
    # the screen's corner, on a busy machine at the frame's place as well.
    if [ "${WM:-}" = kwin ]; then
        seen=${seen#0,0 }
        seen=${seen#"$x,$y "}
    fi
    [ "$seen" = "$final " ] || fail "the window jumped: client at ${seen}on screen"
}
