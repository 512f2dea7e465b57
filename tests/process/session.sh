# Shared by the process tests: the test's own work folder, the processes it
# started and their clean-up on exit, waiting on a condition; and, from the
# files beside it, one concern each:
#   session_servers.sh  the X server, window managers, session and accessibility buses
#   session_program.sh  the program under test: its start, its window, its end
#   session_window.sh   what the window system says of the window (place, frame, pixels)
#   session_input.sh    input as a user gives it
# Usage: . session.sh; startX [dpi]; startWindowManager; startProgram; ...
# Each function prints its result or answers by its exit status; the session's
# own state is PROGRAM_PID, WINDOW (the main window, once startProgram has
# found it), WORK and PIDS.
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

# Waits until the command succeeds, trying it every 0.05 s while fewer than
# $1 (whole) seconds have passed since the wait began: bounded by the clock,
# not by a count of tries, which a loaded machine's slow tries would stretch.
# Tries at least once, however short the wait.
waitFor() {
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# A process that has ended but is not yet waited for is a zombie.
processEnded() {
    local state
    state=$(ps -o stat= -p "$1")
    [ -z "$state" ] || [[ "$state" == Z* ]]
}

# A process held by SIGSTOP.
processStopped() {
    [[ "$(ps -o stat= -p "$1")" == T* ]]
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
# killed; returns 1 then.
stopProcess() {
    local pid=$1 name
    forgetProcess "$pid"
    name=$(ps -o comm= -p "$pid")
    kill -TERM "$pid" 2>/dev/null
    if ! waitFor "${STOP_SECONDS:-5}" processEnded "$pid"; then
        echo "killed: ${name:-process} (PID $pid) did not end within ${STOP_SECONDS:-5} s of SIGTERM" >&2
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        return 1
    fi
    wait "$pid" 2>/dev/null
    return 0
}

# Whether the Unix socket at $1 (an abstract one as "@name") is one that the
# process $2 listens on: a name a test serves on is taken only once it is
# free, and what answers there must be what the test started, not another
# test's server that took the name first.
listensAt() {
    local path=$1 pid=$2 inode
    inode=$(awk -v path="$path" '$8 == path && $6 == "01" { print $7; exit }' /proc/net/unix)
    [ -n "$inode" ] && ls -l "/proc/$pid/fd" 2>/dev/null | grep -qF "socket:[$inode]"
}

sessionDir=$(dirname "${BASH_SOURCE[0]}")
. "$sessionDir/session_servers.sh"
. "$sessionDir/session_program.sh"
. "$sessionDir/session_window.sh"
. "$sessionDir/session_input.sh"
