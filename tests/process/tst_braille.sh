#!/usr/bin/env bash
# A deaf-blind user's quiz: Orca writes to a braille display, which the test
# itself plays through brltty's virtual driver, while the whole quiz is taken
# by keyboard; braille_moments.py checks what the display shows at each
# moment. Speech goes to no sound device, as in tst_orca.sh.
# With a file name as argument every text the display showed, in order, is
# written there too, and Orca's debug log next to it.
. "$(dirname "$0")/session.sh"
. "$(dirname "$0")/orca_session.sh"
HERE=$(cd "$(dirname "$0")" && pwd)
TRANSCRIPT=${1:-}
BRLAPI_DIR=/var/lib/BrlAPI

# The display listens first, so brltty finds it at once: brltty ignores TERM
# while its driver waits for a display.
startBrailleDisplay() {
    mkfifo "$WORK/keys"
    "$PYTHON" "$HERE/braille_display.py" "$WORK/vr.sock" "$WORK/shown.txt" "$WORK/keys" >"$WORK/display.log" 2>&1 &
    PIDS+=($!)
    waitFor 10 test -S "$WORK/vr.sock" || fail "the braille display did not listen: $(cat "$WORK/display.log")"
}

# BrlAPI's socket of a brltty that was killed stays behind; its lock file
# names the dead process.
removeStaleBrlapiSocket() {
    local lock="$BRLAPI_DIR/.$BRLAPI_PORT" pid
    [ -e "$lock" ] || return 0
    pid=$(tr -dc 0-9 <"$lock")
    if [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
        rm -f "$BRLAPI_DIR/$BRLAPI_PORT" "$lock"
    fi
}

# brltty with no screen, no speech and no configuration, serving BrlAPI on a
# port of this test's own: the X display's number, which no other running
# test has, above the numbers a desktop's brltty takes.
startBrltty() {
    BRLAPI_PORT=$((40 + ${DISPLAY#:}))
    removeStaleBrlapiSocket
    mkdir -p "$WORK/brltty"
    brltty -n -e -l info -b vr -d "client:$WORK/vr.sock" -x no -s no -A "host=:$BRLAPI_PORT,auth=none" \
        -f /dev/null -U "$WORK/brltty" -W "$WORK/brltty" -P "$WORK/brltty/pid" -M 1 \
        --start-message= --stop-message= >"$WORK/brltty.log" 2>&1 &
    BRLTTY_PID=$!
    PIDS+=($BRLTTY_PID)
    waitFor 10 test -e "$WORK/shown.txt" || fail "brltty did not connect to the display: $(tail -n 20 "$WORK/brltty.log")"
    waitFor 10 test -S "$BRLAPI_DIR/$BRLAPI_PORT" || fail "brltty serves no BrlAPI: $(tail -n 20 "$WORK/brltty.log")"
    export BRLAPI_HOST=":$BRLAPI_PORT" BRLAPI_AUTH=none
}

stopBrltty() {
    stopProcess "$BRLTTY_PID"
    removeStaleBrlapiSocket
    if [ -e "$BRLAPI_DIR/$BRLAPI_PORT" ]; then
        echo "FAIL: brltty left its BrlAPI socket $BRLAPI_DIR/$BRLAPI_PORT behind" >&2
        return 1
    fi
}

privateHome
startX
startBuses
startWindowManager
startSpeech
startBrailleDisplay
startBrltty
startOrca
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
startProgram

"$PYTHON" "$HERE/braille_moments.py" "$WORK/shown.txt" "$WORK/keys" "$ORCA_LOG" "$PROGRAM_PID" \
    "$WORK/moments.txt"
status=$?
closedCleanly || status=1
stopOrca
stopBrltty || status=1
if [ -n "$TRANSCRIPT" ]; then
    cp "$WORK/shown.txt" "$TRANSCRIPT"
    cp "$WORK/moments.txt" "$TRANSCRIPT.moments"
    cp "$ORCA_LOG" "$TRANSCRIPT.orca-log"
fi
exit $status
