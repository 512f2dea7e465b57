#!/usr/bin/env bash
# The application's fault box, brought up in the running program by a
# handler that throws, as a braille user and a sighted one meet it under
# openbox. The handler is the test's own (fault/FaultOnFirstFocus.cpp),
# linked into FAULT_PROGRAM, the program as the tests build it
# (build/tests/fault/vorlance by hand), and throws the text of
# VORLANCE_TEST_FAULT:
# - the program itself (PROGRAM), given the same variable, comes up with
#   its Yes button focused and no box: only a test's build heeds it;
# - its text is where Orca's braille shows it with the focused OK button:
#   what labels the button's filler (Orca 43, one pan left of OK), and,
#   where the program is built with VORLANCE_OK_TELLS_THE_ERROR (see
#   cmake/PlatformQuirks.cmake), the button's description (Orca 48, right
#   of OK);
# - it came up centred on the screen by its frame and never moved.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${IN_TEST_SESSION:-}" ]; then
    IN_TEST_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
here=$(dirname "$0")
. "$here/session.sh"
# The switches the program was built with (PLATFORM_QUIRKS: the build's quirks/).
. "${PLATFORM_QUIRKS:-$(dirname "$PROGRAM")/../../quirks}/platform_quirks.sh"

faultProgram=${FAULT_PROGRAM:-$(dirname "$PROGRAM")/../../tests/fault/vorlance}
[ -x "$faultProgram" ] || fail "no program with the test's fault handler at $faultProgram"

fault="A handler of the test broke"
caption=vorlance # the program's title, from its executable's name
startX
startAccessibilityBus
startWindowManager openbox
VORLANCE_TEST_FAULT=$fault QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 startProgram
found=$(/usr/bin/python3 "$here/atspi_error_box.py" vorlance "$caption" --none Yes 2>&1) ||
    fail "the program itself, given VORLANCE_TEST_FAULT: $found"
stopProcess "$PROGRAM_PID" || fail "the program did not end on SIGTERM"

TITLE=$caption watchPlaces --viewable # Qt's never-mapped client leader bears the caption too
VORLANCE_TEST_FAULT=$fault QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PROGRAM=$faultProgram startProgram

found=$(/usr/bin/python3 "$here/atspi_error_box.py" vorlance "$caption" 2>&1) || fail "$found"
has() {
    grep -qxF -- "$1" <<<"$found"
}
has "label: $fault" || fail "the OK button's filler is not labelled by the fault's text:
$found"
if [ "$VORLANCE_OK_TELLS_THE_ERROR" = 1 ]; then
    has "description: $fault" || fail "built with VORLANCE_OK_TELLS_THE_ERROR, the OK button is not described by the fault's text:
$found"
else
    has "description: " || fail "built without VORLANCE_OK_TELLS_THE_ERROR, the OK button has a description:
$found"
fi

WINDOW=$(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name "^$caption\$" | head -n1)
[ -n "$WINDOW" ] || fail "no window of the fault box"
cameUpCentred "$(windowInfo Width)" "$(windowInfo Height)"
