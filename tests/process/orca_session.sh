# Shared by the screen-reader tests: Debian's Orca, headless, in a home, an
# X server, a session bus and an accessibility bus of the test's own, each
# process ended by its PID; speech goes through speech-dispatcher to no sound
# device. Usage: . orca_session.sh (after session.sh); privateHome; startX;
# startBuses; startWindowManager; startSpeech; startOrca; ...; stopOrca.
ORCA_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Debian's own Python, which has pyatspi and Orca's modules.
PYTHON=/usr/bin/python3

privateHome() {
    export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0
    unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
}

startBuses() {
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" \
        >"$WORK/dbus.log" 2>&1 &
    PIDS+=($!)
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    waitFor 10 dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames ||
        fail "no session bus"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/a11y-bus.log" 2>&1 &
    PIDS+=($!)
    waitFor 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
        fail "no accessibility bus"
    /usr/libexec/at-spi2-registryd >"$WORK/registryd.log" 2>&1 &
    PIDS+=($!)
}

# speech-dispatcher with espeak-ng as a generic module writing its sound to
# nowhere, so no sound device is needed.
startSpeech() {
    local config="$XDG_CONFIG_HOME/speech-dispatcher"
    cat >"$config/speechd.conf" <<'CONF'
AddModule "espeak-ng-null" "sd_generic" "espeak-ng-null.conf"
DefaultModule "espeak-ng-null"
LanguageDefaultModule "en" "espeak-ng-null"
AudioOutputMethod "alsa"
DefaultVolume 0
CONF
    cat >"$config/modules/espeak-ng-null.conf" <<'CONF'
GenericExecuteSynth "printf %s \'$DATA\' | espeak-ng -v $VOICE --stdin -w /dev/null"
GenericStripPunctChars ""
AddVoice "en" "MALE1" "en"
CONF
    sed -i "s|\"espeak-ng-null.conf\"|\"$config/modules/espeak-ng-null.conf\"|" "$config/speechd.conf"
    speech-dispatcher -s -t 0 -C "$config" >"$WORK/speechd.log" 2>&1 &
    PIDS+=($!)
    waitFor 10 sh -c "ls '$XDG_RUNTIME_DIR'/speech-dispatcher/speechd.sock" || fail "speech-dispatcher did not start"
}

startOrca() {
    launchOrca || fail "Orca did not start: $(orcaStartLog)"
}

# Starts Orca and answers whether its event loop runs within 30 s.
launchOrca() {
    ORCA_LOG="$WORK/orca.log"
    rm -f "$ORCA_LOG" # a log of an earlier start would answer at once
    "$PYTHON" "$ORCA_HERE/orca_run.py" "$ORCA_LOG" >"$WORK/orca.out" 2>&1 &
    ORCA_PID=$!
    PIDS+=($ORCA_PID)
    waitFor 30 grep -q "^orca_run: Orca's event loop runs" "$ORCA_LOG"
}

# What Orca said as it started: the ends of its output and of its log.
orcaStartLog() {
    tail -n 20 "$WORK/orca.out" "$ORCA_LOG"
}

# Orca acts on SIGTERM only at its next event: one harmless key brings it.
# Like every stop here it is bounded: KILL after 10 s, said on stderr.
orcaEnded() {
    xdotool key shift
    processEnded "$ORCA_PID"
}

stopOrca() {
    forgetProcess "$ORCA_PID"
    kill -TERM "$ORCA_PID" 2>/dev/null
    if ! waitFor 10 orcaEnded; then
        echo "killed: Orca (PID $ORCA_PID) did not end within 10 s of SIGTERM" >&2
        kill -KILL "$ORCA_PID" 2>/dev/null
    fi
    wait "$ORCA_PID" 2>/dev/null
}

# The walk's last key pressed Close: the program ends within 10 s, with exit
# code 0; else says so and fails.
closedCleanly() {
    waitForExit 10
    [ "$EXIT_CODE" = 0 ] && return 0
    echo "FAIL: Close did not end the program with exit code 0 (exit code: $EXIT_CODE)" >&2
    return 1
}
