#!/usr/bin/env bash
# A changed description of the focused control reaches a screen reader once,
# with its text, whichever Qt the program is built with: Qt's bridge before
# 6.5 sends the change without the text and the program sends it again with
# it; a later bridge sends the text itself, and a second sending would have
# the reader say it twice. So this fails when the program's switch
# VORLANCE_BRIDGE_SENDS_NO_TEXT (cmake/PlatformQuirks.cmake) is wrong for the
# Qt it was built with.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${IN_TEST_SESSION:-}" ]; then
    IN_TEST_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "$0")/session.sh"
# The switches the program was built with (PLATFORM_QUIRKS: the build's quirks/).
. "${PLATFORM_QUIRKS:-$(dirname "$PROGRAM")/../../quirks}/platform_quirks.sh"

startAccessibleProgram
# The window has the focus, and Yes with it, once the reader can see so
# (the role as the bus's library names it on this system).
button=$(/usr/bin/python3 "$(dirname "$0")/atspi_role.py" PUSH_BUTTON) || fail "no role name: $button"
waitFor 10 sh -c "/usr/bin/python3 '$(dirname "$0")/atspi_tree.py' vorlance | grep -qF '$button | Yes | enabled focused showing'" ||
    fail "Yes never had the focus"

count=$(/usr/bin/python3 "$(dirname "$0")/atspi_description_events.py" 2>&1) || fail "$count"
[ "$count" = 1 ] || fail "the new description of the focused button was told $count times, not once" \
    "(built with VORLANCE_BRIDGE_SENDS_NO_TEXT=$VORLANCE_BRIDGE_SENDS_NO_TEXT for Qt $VORLANCE_QT_VERSION)"
