#!/usr/bin/env bash
# What a screen reader reads of the window over the accessibility bus
# (AT-SPI), in a session bus of the test's own: the window by its title, the
# question, both status panels, the answer buttons and the focus on Yes.
# Roles are named as the bus's library names them on this system.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${IN_TEST_SESSION:-}" ]; then
    IN_TEST_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "$0")/session.sh"

startAccessibleProgram

tree=$(/usr/bin/python3 "$(dirname "$0")/atspi_tree.py" vorlance 2>&1) || fail "$tree"
expect() {
    grep -qF -- "$1" <<<"$tree" || fail "screen reader does not find \"$1\" in:
$tree"
}
expect "$(/usr/bin/python3 "$(dirname "$0")/atspi_role.py" FRAME) | $TITLE |"
expect "Ever laughed at someone else's misfortune? 1 point"
expect "Question 1 of 50"
expect "Score: 0"
button=$(/usr/bin/python3 "$(dirname "$0")/atspi_role.py" PUSH_BUTTON) || fail "no role name: $button"
expect "$button | Yes | enabled focused showing"
expect "$button | No | enabled showing"
