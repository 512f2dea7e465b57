#!/usr/bin/env bash
# A blind user's quiz: Debian's Orca screen reader, headless, reads the
# window while the whole quiz is taken by keyboard, and orca_moments.py checks
# what Orca speaks at each moment (orca_session.sh sets Orca up).
# With a file name as argument the whole transcript is written there too,
# and Orca's debug log next to it.
#
# Two faults of this headless set-up, not of the program: Orca's keys also
# reach the window (Orca asks for them to be consumed, but with keys sent
# through XTEST the window gets them all the same), so the keypad commands
# are pressed only where Enter does nothing; and Orca ends on SIGTERM only
# at its next event, so a harmless key follows the signal.
. "$(dirname "$0")/session.sh"
. "$(dirname "$0")/orca_session.sh"
HERE=$(cd "$(dirname "$0")" && pwd)
TRANSCRIPT=${1:-}

privateHome
startX
startBuses
startWindowManager
startSpeech
startOrca
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
startProgram

"$PYTHON" "$HERE/orca_moments.py" "$ORCA_LOG" "$PROGRAM_PID" "$WORK/transcript.txt"
status=$?
closedCleanly || status=1
stopOrca
if [ -n "$TRANSCRIPT" ]; then
    cp "$WORK/transcript.txt" "$TRANSCRIPT"
    cp "$ORCA_LOG" "$TRANSCRIPT.orca-log"
fi
exit $status
