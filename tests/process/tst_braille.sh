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
# while its driver waits for a display. The display takes one connection.
startBrailleDisplay() {
    rm -f "$WORK/vr.sock" "$WORK/shown.txt" "$WORK/keys"
    mkfifo "$WORK/keys"
    "$PYTHON" "$HERE/braille_display.py" "$WORK/vr.sock" "$WORK/shown.txt" "$WORK/keys" >"$WORK/display.log" 2>&1 &
    DISPLAY_PID=$!
    PIDS+=($DISPLAY_PID)
    waitFor 10 test -S "$WORK/vr.sock" || fail "the braille display did not listen: $(cat "$WORK/display.log")"
}

# The PID that BrlAPI's lock file of number K names: the server that holds K.
brlapiHolder() {
    [ -e "$BRLAPI_DIR/.$1" ] && tr -dc 0-9 <"$BRLAPI_DIR/.$1"
}

# BrlAPI's socket of a brltty that was killed stays behind; its lock file
# names the dead process.
removeStaleBrlapiSocket() {
    local pid
    [ -e "$BRLAPI_DIR/.$1" ] || return 0
    pid=$(brlapiHolder "$1")
    if [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
        rm -f "$BRLAPI_DIR/$1" "$BRLAPI_DIR/.$1"
    fi
}

# The first BrlAPI number from 40 up (above those a desktop's brltty takes)
# that no server holds.
freeBrlapiPort() {
    local port
    for port in $(seq 40 199); do
        removeStaleBrlapiSocket "$port"
        [ -e "$BRLAPI_DIR/$port" ] || [ -e "$BRLAPI_DIR/.$port" ] || { echo "$port"; return 0; }
    done
    return 1
}

# Whether BrlAPI number K is served by the brltty this test started: its
# lock file names that brltty, and its socket is there.
servedByOurBrltty() {
    [ "$(brlapiHolder "$1")" = "$BRLTTY_PID" ] && [ -S "$BRLAPI_DIR/$1" ]
}

# Whether another server took number K first: its lock file names another
# live process (a test that chose the same number at the same time).
takenByAnother() {
    local pid
    pid=$(brlapiHolder "$1")
    [ -n "$pid" ] && [ "$pid" != "$BRLTTY_PID" ] && kill -0 "$pid" 2>/dev/null
}

brlapiSettled() {
    servedByOurBrltty "$1" || takenByAnother "$1"
}

# brltty with no screen, no speech and no configuration, playing to the
# test's display and serving BrlAPI on a free number, which is the test's
# own once the server there is the brltty it started; else (another test
# took the number at the same time) the next free number, with a display
# anew.
startBrltty() {
    local attempt
    for attempt in 1 2 3 4 5; do
        BRLAPI_PORT=$(freeBrlapiPort) || fail "no free BrlAPI number in $BRLAPI_DIR"
        mkdir -p "$WORK/brltty"
        brltty -n -e -l info -b vr -d "client:$WORK/vr.sock" -x no -s no -A "host=:$BRLAPI_PORT,auth=none" \
            -f /dev/null -U "$WORK/brltty" -W "$WORK/brltty" -P "$WORK/brltty/pid" -M 1 \
            --start-message= --stop-message= >"$WORK/brltty.log" 2>&1 &
        BRLTTY_PID=$!
        PIDS+=($BRLTTY_PID)
        waitFor 10 test -e "$WORK/shown.txt" || fail "brltty did not connect to the display: $(tail -n 20 "$WORK/brltty.log")"
        waitFor 10 brlapiSettled "$BRLAPI_PORT" || fail "brltty serves no BrlAPI: $(tail -n 20 "$WORK/brltty.log")"
        if servedByOurBrltty "$BRLAPI_PORT"; then
            export BRLAPI_HOST=":$BRLAPI_PORT" BRLAPI_AUTH=none
            return 0
        fi
        echo "BrlAPI number $BRLAPI_PORT was taken by PID $(brlapiHolder "$BRLAPI_PORT"); trying another" >&2
        stopProcess "$BRLTTY_PID"
        stopProcess "$DISPLAY_PID"
        startBrailleDisplay
    done
    fail "no BrlAPI number of this test's own after $attempt tries"
}

# The display, brltty and Orca, Orca reading the display through brltty.
# brltty itself (Debian's) now and then corrupts its own heap as its BrlAPI
# server takes a client's first requests, and ends (SIGSEGV in
# malloc_consolidate on its server thread with 6.5, glibc's malloc assertion
# with 6.7; about one start in 150 beside a busy machine), and Orca
# with it: such a start is made again, at most three times, and said on
# standard error. Orca failing to start with brltty running fails the test.
startBrailleReader() {
    local attempt
    for attempt in 1 2 3; do
        startBrailleDisplay
        startBrltty
        launchOrca && ! processEnded "$BRLTTY_PID" && return 0
        processEnded "$BRLTTY_PID" || fail "Orca did not start: $(orcaStartLog)"
        echo "brltty (PID $BRLTTY_PID) ended as Orca started ($(tail -n 1 "$WORK/brltty.log")); starting again" >&2
        stopOrca
        stopProcess "$BRLTTY_PID"
        removeStaleBrlapiSocket "$BRLAPI_PORT"
        rm -rf "$WORK/brltty"
        stopProcess "$DISPLAY_PID"
    done
    fail "brltty ended as Orca started, each of $attempt times"
}

stopBrltty() {
    stopProcess "$BRLTTY_PID"
    removeStaleBrlapiSocket "$BRLAPI_PORT"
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
startBrailleReader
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
