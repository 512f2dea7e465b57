#!/usr/bin/env bash
# The program on a Wayland desktop, under a weston of the test's own:
#   xwayland    both DISPLAY (XWayland) and WAYLAND_DISPLAY set, as on a
#               GNOME Wayland session: the window opens on X11, fixed in size,
#               framed by the compositor's X window manager
#   chosen      the same, with QT_QPA_PLATFORM=wayland: the user's choice wins
#   native      Wayland alone: title, application id and fixed size asked of
#               the compositor, as its protocol log shows
#   fullscreen  Wayland alone, under weston's kiosk shell, which asks every
#               window to go full screen: the window asks back to its normal
#               state and keeps its fixed size
#   end-sigterm Wayland alone: SIGTERM, and the close box of the frame Qt
#   end-close-box  draws (clicked through weston's X11 output, the one with
#               a pointer), end the program within 2 s with exit code 0,
#               at once, without Qt's teardown of its connection, 20
#               times in a row (WAYLAND_ENDS times where set), while the compositor goes away as the program
#               takes its window down, as at the end of a desktop session
# Usage: tst_wayland.sh CHECK
. "$(dirname "$0")/session.sh"

check=${1:?check}
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY

# weston with BACKEND (headless or x11) and any further options; its output
# is 1024x768, or WESTON_WIDTH by WESTON_HEIGHT. Sets WAYLAND_DISPLAY once
# it listens.
startWeston() {
    local backend=$1
    shift
    local socket=wayland-test${WESTONS:-}
    weston --backend="$backend-backend.so" --socket="$socket" --width="${WESTON_WIDTH:-1024}" \
        --height="${WESTON_HEIGHT:-768}" --idle-time=0 \
        --log="$WORK/weston.log" "$@" >/dev/null 2>&1 &
    WESTON_PID=$!
    PIDS+=($WESTON_PID)
    waitFor 20 test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start: $(cat "$WORK/weston.log")"
    listensAt "$XDG_RUNTIME_DIR/$socket" "$WESTON_PID" || fail "$socket is not the weston this test started"
    export WAYLAND_DISPLAY=$socket
}

# The program with its Wayland protocol messages logged. The log names each
# object by its interface and number: xdg_toplevel@12 in libwayland 1.21
# (Debian 12), xdg_toplevel#12 from 1.23 on (Debian 13).
# The log is emptied before the program starts, not by its own redirection,
# which the started process makes in its own time: until then the log would
# still show the window of the run before.
startWaylandProgram() {
    : >"$WORK/program.log"
    env -u DISPLAY WAYLAND_DEBUG=client "$PROGRAM" >>"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    PIDS+=($PROGRAM_PID)
    waitFor 10 grep -q 'xdg_surface[@#][0-9]*\.ack_configure' "$WORK/program.log" ||
        fail "no Wayland window: $(grep -v '^\[' "$WORK/program.log" | head -5)"
}

sent() {
    grep -q -- "-> $1" "$WORK/program.log"
}

# The window's geometry as last told to the compositor (with Qt's own frame,
# where it draws one).
lastGeometry() {
    grep -o 'set_window_geometry([^)]*)' "$WORK/program.log" | tail -n1
}

checkXWayland() {
    startWeston headless --xwayland
    waitFor 10 grep -q 'xserver listening on display' "$WORK/weston.log" || fail "no XWayland"
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" | head -n1)
    export DISPLAY XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
    WM_PID=$WESTON_PID # XWayland's window manager
    startProgram
    waitFor 5 sh -c "xwininfo -id $WINDOW | grep -q 'Width: 281' && xwininfo -id $WINDOW | grep -q 'Height: 238'" ||
        fail "client size $(windowInfo Width)x$(windowInfo Height)"
    xprop -id "$WINDOW" WM_NORMAL_HINTS | grep -q "maximum size: 281 by 238" || fail "not fixed in size"
    xprop -id "$WINDOW" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "no 32 x 32 window icon"
}

checkChosen() {
    startWeston headless --xwayland
    waitFor 10 grep -q 'xserver listening on display' "$WORK/weston.log" || fail "no XWayland"
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" | head -n1)
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client DISPLAY=$DISPLAY "$PROGRAM" >"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    PIDS+=($PROGRAM_PID)
    waitFor 10 grep -q 'xdg_surface[@#][0-9]*\.ack_configure' "$WORK/program.log" || fail "not on Wayland"
    ! DISPLAY=$DISPLAY xdotool search --all --pid "$PROGRAM_PID" --name "^$TITLE\$" >/dev/null || fail "an X11 window"
}

checkNative() {
    startWeston headless
    startWaylandProgram
    sent "xdg_toplevel[@#][0-9]*.set_title(\"$TITLE\")" || fail "no title"
    sent 'xdg_toplevel[@#][0-9]*.set_app_id("vorlance")' || fail "no application id"
    sent 'xdg_toplevel[@#][0-9]*.set_min_size(281, 238)' || fail "no minimum size"
    sent 'xdg_toplevel[@#][0-9]*.set_max_size(281, 238)' || fail "no maximum size"
}

askedFullScreen() {
    grep -q 'xdg_toplevel[@#][0-9]*\.configure(1024, 768' "$WORK/program.log"
}

geometryIsFixedSize() {
    [ "$(lastGeometry)" = "set_window_geometry(0, 0, 281, 238)" ]
}

checkFullscreenRefused() {
    startWeston headless --shell=kiosk-shell.so
    startWaylandProgram
    waitFor 5 askedFullScreen || fail "weston did not ask for full screen"
    waitFor 5 sent 'xdg_toplevel[@#][0-9]*.unset_fullscreen()' || fail "full screen not refused"
    # The kiosk keeps the window full screen, so Qt draws no frame round it.
    waitFor 5 geometryIsFixedSize || fail "geometry $(lastGeometry)"
    kill -0 "$PROGRAM_PID" || fail "the program ended: $(grep -v '^\[' "$WORK/program.log" | head -5)"
}

# The program's top-level window as weston's scene graph shows it: "x1 y1 x2
# y2", its frame included.
windowView() {
    weston-debug scene-graph 2>/dev/null | grep -A1 "top-level window '$TITLE'" |
        sed -n 's/.*position: (\([-0-9]*\), \([-0-9]*\)) -> (\([-0-9]*\), \([-0-9]*\)).*/\1 \2 \3 \4/p'
}

# Drawn with Qt's frame: wider than the client area.
framedOnScreen() {
    local x1 y1 x2 y2
    read -r x1 y1 x2 y2 < <(windowView) && [ $((x2 - x1)) -gt 281 ]
}

# Qt's default frame puts its close box 18 px in from the right edge, 14 px
# below the top: clicked there through weston's output window on the X server,
# once it shows there. A window in weston's scene graph takes the pointer only
# once weston has drawn it: a click before goes to the desktop behind it. The
# pointer comes in from a corner of the X screen that the output leaves bare,
# where each run leaves it before its weston starts (see endOnce), and the
# click waits for weston to have given the pointer to the window: weston 10
# does so as the pointer comes in, weston 14 as it next draws its output, and
# a click before then goes to no window.
# The box may show in the frame's inactive colours, its sign light grey on
# the light title bar (a spread of about 0.08): Qt 6.8 repaints the frame
# as weston activates the window, but at times weston is told of that
# repaint before the buffer it is in, and goes on showing the first frame.
# The box is there and takes the click all the same; weston's patterned
# desktop spreads by about 0.025.
clickCloseBox() {
    waitFor 5 framedOnScreen || fail "no framed window in weston's scene graph: $(weston-debug scene-graph 2>&1 | head -5)"
    local x1 y1 x2 y2
    read -r x1 y1 x2 y2 < <(windowView)
    local boxX=$((x2 - 18)) boxY=$((y1 + 14))
    waitFor 5 drawnAt "$boxX" "$boxY" 12 0.05 || fail "no close box drawn at $boxX, $boxY"
    local from=$(($(wc -l <"$WORK/program.log") + 1))
    xdotool mousemove "$boxX" "$boxY" || fail "mouse"
    waitFor 5 pointerEntered "$from" || fail "the pointer did not come into the window at $boxX, $boxY"
    xdotool click 1 || fail "click"
}

# Lines from $1 on.
pointerEntered() {
    tail -n +"$1" "$WORK/program.log" | grep -q 'wl_pointer[@#][0-9]*\.enter('
}

# Done with its window: the program has ended, or it has destroyed the
# window with its last buffers after the event loop (the first buffer
# destroyed after the top-level is the window's). Lines from $1 on.
doneWithWindow() {
    programEnded ||
        tail -n +"$1" "$WORK/program.log" | sed -n '/-> xdg_toplevel[@#][0-9]*\.destroy()/,$p' |
        grep -q -- '-> wl_buffer[@#][0-9]*\.destroy()'
}

# Ends the program $1 (SIGTERM or close-box) under a weston of its own; once
# the program is done with its window, the compositor is stopped as well.
endOnce() {
    local way=$1 from
    xdotool mousemove 1023 767 || fail "mouse"
    WESTON_WIDTH=1000 WESTON_HEIGHT=740 startWeston x11 --use-pixman --debug
    startWaylandProgram
    from=$(($(wc -l <"$WORK/program.log") + 1))
    case "$way" in
    SIGTERM) kill -TERM "$PROGRAM_PID" ;;
    close-box) clickCloseBox ;;
    esac
    waitFor 2 doneWithWindow "$from" || fail "$way: the window was not taken down within 2 s"
    stopProcess "$WESTON_PID"
    waitForExit 2
    [ "$EXIT_CODE" = 0 ] || fail "$way, run $WESTONS: exit code $EXIT_CODE within 2 s of the window going; $(grep -v '^\[' "$WORK/program.log" | head -5)"
    # Ended at once, as the program does on Wayland with every Qt it is built
    # with (see TApplication's destructor): Qt's own teardown would have
    # taken down the connection's objects, the shell's last.
    ! sent 'xdg_wm_base[@#][0-9]*\.destroy()' || fail "$way, run $WESTONS: Qt's teardown ran, the program did not end at once"
}

checkEnding() {
    startX
    for WESTONS in $(seq "${WAYLAND_ENDS:-20}"); do
        endOnce "$1"
    done
}

case "$check" in
xwayland) checkXWayland ;;
chosen) checkChosen ;;
native) checkNative ;;
fullscreen) checkFullscreenRefused ;;
end-sigterm) checkEnding SIGTERM ;;
end-close-box) checkEnding close-box ;;
*) fail "unknown check $check" ;;
esac
echo PASS
