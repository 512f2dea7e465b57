# Shared by the process tests: an X server of their own, optionally a window
# manager, the program under test, and the clean-up of all of them on exit.
# Usage: . session.sh; startX [dpi]; startWindowManager; startProgram; ...
set -u

PROGRAM=${PROGRAM:?the path of the program under test}
TITLE="The Vorlance Test"
WORK=$(mktemp -d)
PIDS=()

# Stops what the test started, newest first (the program before its window
# manager, the window manager before its server), each by its PID. None of
# them can hang the teardown: see stopProcess. A window manager or server
# that does not end on TERM is this set-up's problem and only noted; the
# program not ending on TERM is a fault of the program, and fails the test.
cleanUp() {
    local status=$? i pid
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        pid=${PIDS[i]}
        if ! stopProcess "$pid" && [ "$pid" = "${PROGRAM_PID:-}" ]; then
            echo "FAIL: the program did not end on SIGTERM" >&2
            status=1
        fi
    done
    rm -rf "$WORK"
    exit "$status"
}
trap cleanUp EXIT

. "$(dirname "${BASH_SOURCE[0]}")/fail.sh"

# Waits until the command succeeds, for at most about $1 seconds.
waitFor() {
    local seconds=$1
    shift
    local tries=$((seconds * 20))
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}

# An X server on a display no other server holds; with a dpi, the desktop's
# font resolution is set the way desktops set it (Xft.dpi). The server picks
# the display itself and names it once it listens: a lock file in /tmp is not
# enough to go by, as a server in another root (a chroot, a container with
# its own /tmp) can hold a display's abstract socket without one here.
startX() {
    local dpi=${1:-}
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/display" 2>"$WORK/xvfb.log" &
    local server=$!
    PIDS+=($server)
    waitFor 10 sh -c "[ -s '$WORK/display' ] || ! kill -0 $server" && [ -s "$WORK/display" ] ||
        fail "no X server started: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(cat "$WORK/display")"
    xdpyinfo >/dev/null 2>&1 || fail "the X server on $DISPLAY does not answer"
    if [ -n "$dpi" ]; then
        echo "Xft.dpi: $dpi" | xrdb -merge - || fail "xrdb"
    fi
}

# Starts the window manager named by $1 (openbox, the default; xfwm4; kwin,
# KDE's kwin_x11; mutter, GNOME's; metacity, GNOME Flashback's), or none.
# Each gets a home of its own, so that nothing it saves touches the user's or
# another test's; all but openbox get a session bus of their own too. With a
# rule, e.g. "<iconic>yes</iconic>", openbox applies it to the program's
# windows as they are first mapped.
startWindowManager() {
    local wm=${1:-openbox} rule=${2:-}
    [ "$wm" = none ] && return
    mkdir -p "$WORK/wm-home/.config" "$WORK/wm-home/.cache" "$WORK/wm-home/.local/share"
    chmod 700 "$WORK/wm-home"
    case "$wm" in
    openbox) startOpenbox "$rule" ;;
    xfwm4)
        startSessionBus # for its settings daemon, xfconfd
        HOME="$WORK/wm-home" xfwm4 --compositor=off --sm-client-disable >"$WORK/wm.log" 2>&1 &
        ;;
    kwin)
        # KWin's own placement, not its centring, so that a window that
        # does not centre itself shows.
        printf '[Windows]\nPlacement=Smart\n' >"$WORK/wm-home/.config/kwinrc"
        startSessionBus
        startShortcutDaemon
        inWmHome env KWIN_COMPOSE=N kwin_x11 >"$WORK/wm.log" 2>&1 &
        ;;
    mutter)
        # Its settings from memory, not from a dconf of the user's; it
        # composites through the X server's GLX.
        startSessionBus
        inWmHome env GSETTINGS_BACKEND=memory mutter --x11 --replace --sm-disable >"$WORK/wm.log" 2>&1 &
        ;;
    metacity)
        startSessionBus
        inWmHome env GSETTINGS_BACKEND=memory metacity --replace --sm-disable >"$WORK/wm.log" 2>&1 &
        ;;
    *) fail "unknown window manager $wm" ;;
    esac
    WM_PID=$!
    WM=$wm
    PIDS+=($WM_PID)
    waitFor 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "$wm did not start: $(cat "$WORK/wm.log")"
}

# Runs a command with the window manager's home as its home and XDG places.
inWmHome() {
    HOME="$WORK/wm-home" XDG_CONFIG_HOME="$WORK/wm-home/.config" XDG_CACHE_HOME="$WORK/wm-home/.cache" \
        XDG_DATA_HOME="$WORK/wm-home/.local/share" XDG_RUNTIME_DIR="$WORK/wm-home" "$@"
}

startOpenbox() {
    local rule=$1 config=/etc/xdg/openbox/rc.xml
    if [ -n "$rule" ]; then
        sed "s|<applications>|<applications><application class=\"vorlance\">$rule</application>|" \
            /etc/xdg/openbox/rc.xml >"$WORK/rc.xml"
        config="$WORK/rc.xml"
    fi
    openbox --sm-disable --config-file "$config" >"$WORK/wm.log" 2>&1 &
}

# KWin 6 leaves its global shortcuts, Alt+F4 among them, to KDE's daemon
# kglobalacceld, which a Plasma session starts and a bare session bus does
# not; KWin 5 handles them itself and has no such daemon installed.
startShortcutDaemon() {
    local daemon
    daemon=$(ls /usr/lib/*/libexec/kglobalacceld 2>/dev/null | head -n1)
    [ -n "$daemon" ] || return 0
    inWmHome env QT_QPA_PLATFORM=xcb "$daemon" >"$WORK/kglobalacceld.log" 2>&1 &
    PIDS+=($!)
    waitFor 10 busNameOwned org.kde.kglobalaccel ||
        fail "kglobalacceld did not start: $(cat "$WORK/kglobalacceld.log")"
}

busNameOwned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:"$1" | grep -q 'boolean true'
}

# A D-Bus session bus of the test's own, for a desktop's window manager.
startSessionBus() {
    dbus-daemon --session --nofork --print-address=3 3>"$WORK/bus" >/dev/null 2>&1 &
    PIDS+=($!)
    waitFor 10 test -s "$WORK/bus" || fail "no session bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# The program as a screen reader finds it: an X server, the accessibility
# bus (AT-SPI) in the test's session bus, a window manager, and the program
# with its bridge to that bus on.
startAccessibleProgram() {
    startX
    startAccessibilityBus
    startWindowManager
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 startProgram
}

# The accessibility bus (AT-SPI) in the test's session bus.
startAccessibilityBus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/a11y-bus.log" 2>&1 &
    PIDS+=($!)
    waitFor 10 sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress' ||
        fail "no accessibility bus"
}

# Starts the program and sets WINDOW to its main window once the window
# manager has taken it on (visible, or "minimised"). xdotool's search takes a
# window that meets any one of its conditions unless told --all: mutter 48's
# frame of the window (drawn by another client, mutter-x11-frames) bears the
# window's title.
startProgram() {
    "$PROGRAM" >"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    PIDS+=($PROGRAM_PID)
    local visible=--onlyvisible managed=true
    [ "${1:-}" = minimised ] && visible=
    [ -n "${WM_PID:-}" ] && managed="xprop -id \$(head -n1 '$WORK/window') WM_STATE | grep -q 'window state'"
    waitFor 10 sh -c "xdotool search --all $visible --pid $PROGRAM_PID --name '^$TITLE\$' >'$WORK/window' && $managed" ||
        fail "the window did not appear: windows found: $(tr '\n' ' ' <"$WORK/window");" \
            "program $(programEnded && echo ended || echo running); $(tail -n 5 "$WORK/program.log")"
    WINDOW=$(head -n1 "$WORK/window")
}

# The program's visible top-level windows, one id a line.
visibleWindows() {
    xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name '.*' 2>/dev/null
}

# A process that has ended but is not yet waited for is a zombie.
processEnded() {
    local state
    state=$(ps -o stat= -p "$1")
    [ -z "$state" ] || [[ "$state" == Z* ]]
}

programEnded() {
    processEnded "$PROGRAM_PID"
}

# Takes a process the test has waited for off the list of those to stop, so
# that the clean-up never signals its PID, which may by then be another's.
forgetProcess() {
    local pid=$1 i
    for i in "${!PIDS[@]}"; do
        [ "${PIDS[i]}" = "$pid" ] && unset 'PIDS[i]'
    done
    PIDS=("${PIDS[@]}")
}

# Stops a process the test started: TERM, then KILL if it has not ended
# within ${STOP_SECONDS:-5} seconds, saying on stderr which one had to be
# killed; returns 1 then. Sets STOPPED_CODE to its exit code.
stopProcess() {
    local pid=$1 name
    forgetProcess "$pid"
    name=$(ps -o comm= -p "$pid")
    kill -TERM "$pid" 2>/dev/null
    if ! waitFor "${STOP_SECONDS:-5}" processEnded "$pid"; then
        echo "killed: ${name:-process} (PID $pid) did not end within ${STOP_SECONDS:-5} s of SIGTERM" >&2
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        STOPPED_CODE=$?
        return 1
    fi
    wait "$pid" 2>/dev/null
    STOPPED_CODE=$?
}

# Waits at most $1 seconds for the program to end; sets EXIT_CODE to its
# exit code, or to "still running".
waitForExit() {
    EXIT_CODE="still running"
    waitFor "$1" programEnded || return
    forgetProcess "$PROGRAM_PID"
    wait "$PROGRAM_PID"
    EXIT_CODE=$?
}

# Clicks the "Yes" button a few times, as a user in the middle of the quiz.
answerSomeQuestions() {
    local i
    xdotool mousemove --window "$WINDOW" 53 196 || fail "mouse"
    for i in 1 2 3; do
        xdotool click 1
    done
    waitFor 5 sh -c "xdotool search --all --pid $PROGRAM_PID --name '.*' >/dev/null" || fail "the window went away"
}

# Something drawn in the square of side $3 centred on $1, $2 of the screen:
# a close box's sign against its button, not the plain desktop behind it.
drawnAt() {
    local side=$3
    [ "$(import -window root -crop "${side}x${side}+$(($1 - side / 2))+$(($2 - side / 2))" +repage png:- |
        convert - -colorspace gray -format '%[fx:standard_deviation > 0.1]' info:)" = 1 ]
}

# Reads one "name: value" line of xwininfo for WINDOW.
windowInfo() {
    xwininfo -id "$WINDOW" | sed -n "s/^ *$1: *//p"
}

# The frame the window manager has put round WINDOW, as it tells it in
# _NET_FRAME_EXTENTS: sets left, right, top and bottom; fails while it
# tells none.
frameExtents() {
    read -r left right top bottom < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
    [ -n "${bottom:-}" ]
}

# The client area's place on the screen, "X,Y".
clientPlace() {
    echo "$(windowInfo "Absolute upper-left X"),$(windowInfo "Absolute upper-left Y")"
}

# Whether the client area of $1 x $2 screen pixels (281 x 238 unless told) is
# where its outer frame is centred on the 1024x768 screen, to the pixel: the
# window's arithmetic in scaled coordinates, and a window manager's rounding
# of half a frame, may each put it one pixel off. Without a window manager
# the frame is none. Sets x, y (the frame's place) and expectedX, expectedY.
isCentred() {
    local width=${1:-281} height=${2:-238} place
    left=0 right=0 top=0 bottom=0
    if [ -n "${WM_PID:-}" ]; then
        frameExtents || return 1
    fi
    place=$(clientPlace)
    x=$((${place%,*} - left)) y=$((${place#*,} - top))
    expectedX=$(((1024 - width - left - right) / 2)) expectedY=$(((768 - height - top - bottom) / 2))
    [ $((x - expectedX)) -ge -1 ] && [ $((x - expectedX)) -le 1 ] &&
        [ $((y - expectedY)) -ge -1 ] && [ $((y - expectedY)) -le 1 ]
}
x= y= expectedX= expectedY= left= right= top= bottom=

# Starts watching the program's window from before it is mapped: every place
# its client area takes while viewable goes to $WORK/places, one a line (see
# window_places.py). Call before startProgram.
watchPlaces() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/window_places.py" "$TITLE" >"$WORK/places" 2>"$WORK/places.log" &
    PLACES_PID=$!
    PIDS+=($PLACES_PID)
    waitFor 10 grep -q watching "$WORK/places.log" || fail "the watch did not start: $(cat "$WORK/places.log")"
}

# Once the window is centred (isCentred's arguments): the watch has seen
# that place, and stops. The
# window came up where it stays if it was seen before it was mapped and took
# no other place on screen before.
cameUpCentred() {
    waitFor 5 isCentred "$@" || fail "not centred: frame at $x, $y, expected $expectedX, $expectedY"
    local final
    final=$(clientPlace)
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
