# The servers a process test runs the program among, each stopped by its PID
# (see session.sh): an X server, a window manager, D-Bus session and
# accessibility buses.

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
    listensAt "@/tmp/.X11-unix/X${DISPLAY#:}" "$server" || fail "the X server on $DISPLAY is not the one this test started"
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


# The accessibility bus (AT-SPI) in the test's session bus.
startAccessibilityBus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/a11y-bus.log" 2>&1 &
    PIDS+=($!)
    waitFor 10 sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress' ||
        fail "no accessibility bus"
}
