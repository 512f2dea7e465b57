# The platform quirks the program works round, in one table. Each quirk is
# one switch: the component and versions it is for, why, and the test that
# fails when it is on where it is not needed or off where it is needed.
# From this table CMake writes, into ${VORLANCE_QUIRKS_DIR}:
#   PlatformQuirks.h    the switches for the C++ (#if VORLANCE_<NAME>), each
#                       with its reason, included by the layer and its tests
#   platform_quirks.py  the same for the Python walks of the process tests
#   platform_quirks.sh  the same for the shell tests (VORLANCE_<NAME>=0|1)
#
# Tested pairings: Debian 12 (Qt 6.4, Orca 43) and Debian 13 (Qt 6.8,
# Orca 48). Orca need not be installed where the program is built, so its
# version is not looked for: VORLANCE_ORCA_VERSION defaults to the Orca that
# Debian pairs with the Qt found (43 with Qt before 6.5, 48 with a later Qt).
# For another pairing a packager names the Orca it runs with, for example
# -DVORLANCE_ORCA_VERSION=46 for Ubuntu 24.04 (Qt 6.4, Orca 46; untested),
# or sets a single switch: -DVORLANCE_GROUP_NAME_TELLS_STATE=OFF. The Orca
# choices below know Orca 43 and 48 only; a version between them is taken
# as Orca 43.

set(VORLANCE_ORCA_VERSION "" CACHE STRING
    "The Orca major version the program is built for (empty: the one Debian pairs with the Qt found)")
if(Qt6_VERSION VERSION_LESS 6.5)
    set(qt_before_6_5 ON)
    set(paired_orca 43)
else()
    set(qt_before_6_5 OFF)
    set(paired_orca 48)
endif()
set(orca_version "${VORLANCE_ORCA_VERSION}")
if(orca_version STREQUAL "")
    set(orca_version ${paired_orca})
endif()
if(NOT orca_version MATCHES "^[0-9]+$")
    message(FATAL_ERROR "VORLANCE_ORCA_VERSION is \"${orca_version}\", not an Orca major version such as 43 or 48")
endif()
set(any_orca ON)
if(orca_version LESS 48)
    set(orca_before_48 ON)
    set(orca_from_48 OFF)
else()
    set(orca_before_48 OFF)
    set(orca_from_48 ON)
endif()

set(VORLANCE_QUIRKS_DIR ${CMAKE_BINARY_DIR}/quirks)
set(quirk_header "")
set(quirk_python "")
set(quirk_shell "")
set(quirk_summary "")

# vorlance_quirk(NAME FOR <component and versions> WHEN <condition variable>
#                WHY <reason> TEST <the test that tells>)
# The switch VORLANCE_<NAME> is on where the condition is, unless the cache
# variable of the same name says ON or OFF.
function(vorlance_quirk name)
    cmake_parse_arguments(PARSE_ARGV 1 quirk "" "FOR;WHEN;WHY;TEST" "")
    set(switch VORLANCE_${name})
    set(${switch} AUTO CACHE STRING "${quirk_FOR}: AUTO (from the Qt and Orca versions), ON or OFF")
    set_property(CACHE ${switch} PROPERTY STRINGS AUTO ON OFF)
    if(${switch} STREQUAL "AUTO")
        set(enabled ${${quirk_WHEN}})
    elseif(${switch})
        set(enabled ON)
    else()
        set(enabled OFF)
    endif()
    if(enabled)
        set(value 1)
        set(python True)
    else()
        set(value 0)
        set(python False)
    endif()
    string(REPLACE "\n" "\n// " why "${quirk_WHY}")
    string(APPEND quirk_header "\n// For ${quirk_FOR}.\n// ${why}\n// Tells: ${quirk_TEST}.\n#define ${switch} ${value}\n")
    string(APPEND quirk_python "${name} = ${python}  # ${quirk_FOR}\n")
    string(APPEND quirk_shell "${switch}=${value}\n")
    string(APPEND quirk_summary " ${name}=${value}")
    foreach(text IN ITEMS header python shell summary)
        set(quirk_${text} "${quirk_${text}}" PARENT_SCOPE)
    endforeach()
endfunction()

vorlance_quirk(BRIDGE_SENDS_NO_TEXT
    FOR "Qt's accessibility bridge before 6.5 (Qt 6.4 of Debian 12 and Ubuntu 24.04)"
    WHEN qt_before_6_5
    WHY "The bridge sends a changed name or description with the object itself
where the new text belongs, and Orca cannot speak that; so the layer sends
the change again as the bus defines it. Later bridges send the text
themselves, and a second sending has the reader say it twice."
    TEST "process_description_events (the focused button's new description told 0 or 2 times, not once)")

vorlance_quirk(GROUP_NAME_TELLS_STATE
    FOR "Orca before 48 (Orca 43 of Debian 12): the screen reader, not Qt"
    WHEN orca_before_48
    WHY "Orca 43 shows a focused radio item's group name left of it on the braille
line, and not the item's description; so a radio group is named by its
label's text followed by what its items tell of the state they set. Orca 43
speaks a group's name only as the focus comes into the group. Orca 48 shows
the item's description after it and would speak a group renamed under the
focus: there the group is named by its label's text alone."
    TEST "process_braille on Orca 43 (the state an item sets not on the line); process_screen_reader on Orca 48 (the renamed group spoken)")

vorlance_quirk(DESCRIPTION_HOLDS_CONTENT
    FOR "Orca before 48 (Orca 43 of Debian 12) with Qt before 6.5: the screen reader, with Qt"
    WHEN orca_before_48
    WHY "Orca 43 reads a one-line field's content on focus only as its selection, so
a field entered again with its caret after its one character was read
without it; the field's description says the content too. Qt before 6.5
does not tell a changed description, so it is read only with the field;
with a later Qt the content would be said again at each key. Orca 48 reads
the content itself."
    TEST "process_screen_reader (the field entered again: \"Holds 7.\" missing on Orca 43, said on Orca 48)")

vorlance_quirk(OK_TELLS_THE_ERROR
    FOR "Orca 48 and later (Orca 48 of Debian 13): the screen reader, not Qt"
    WHEN orca_from_48
    WHY "Orca 48 shows a focused button's description right of it and cannot pan
left of the focused button, where the error box's text is for Orca 43; so
the error box's OK button is described by the box's text too, which Orca 48
then also says after the button. Orca 43 would say the text twice."
    TEST "process_braille on Orca 48 (the error's text not with OK); process_screen_reader on Orca 43 (the error said twice)")

vorlance_quirk(BUTTON_ROW_CAPTION
    FOR "Orca 43 (Debian 12) for its text, and Orca 48 (Debian 13) for its rebuilt line: the screen reader, not Qt"
    WHEN any_orca
    WHY "Orca 43's braille line of a focused push button holds its label and name,
not its description, and left of it the text that labels each container it
is in; so a form's push buttons sit, to assistive technology, in a filler
labelled by what they are described by, which a braille user pans left to
read. Orca 48 shows the description itself, right of the button, and
speaks no filler, so the row changes nothing it shows or says; but the row
is what has the focused button's line rebuilt when its description changes
(LINE_REBUILT_BY_CARET_MOVE), without which Orca 48 goes on showing the
button with the question it had before. So it is on for both."
    TEST "process_braille on Orca 43 (the form's text not left of the focused button); process_braille on Orca 48 (after Yes on a question that keeps the focus, the line that stands shows the question just answered)")

vorlance_quirk(SELECTION_REBUILDS_BRAILLE
    FOR "Orca before 48 (Orca 43 of Debian 12): the screen reader, not Qt"
    WHEN orca_before_48
    WHY "Orca 43 builds its braille line of the focused control anew, unspoken, for
a text selection change of it, and for no other event; so the layer sends
one where the line's text changed under the focus. Orca 48 passes such an
event over (it has LINE_REBUILT_BY_CARET_MOVE instead)."
    TEST "process_braille on Orca 43 (a renamed or newly captioned focused button's line not rebuilt)")

vorlance_quirk(LINE_REBUILT_BY_CARET_MOVE
    FOR "Orca 48 and later (Orca 48.1 of Debian 13): the screen reader, not Qt"
    WHEN orca_from_48
    WHY "Orca 48 passes over a selection change it finds no key for, and builds its
braille line of the focused control anew, unspoken, for a caret move of the
locus of focus with no navigation key behind it (the braille of the new
caret position, nothing spoken). So where the line's text changed under the
focus the layer sends such a caret move, synthesized: the control has no
caret. It tells offset 1, as Orca 48 passes over a move to the offset it
saved last for the object (0 on focus, -1 after a caret move). Orca 48
keeps each object's generated description until a thread empties its cache
(every 2 s), and its flash of a new description puts back, at its end or at
any key, the line it covered: a line rebuilt within 2 s of the control's
last presentation can show the question just answered, even for a moment.
So the move follows the new text's telling: at once if 2.5 s have passed
since the layer last had the control presented (its focus, a move), else
when they have, the flash showing the new text meanwhile;
a caret key pressed on the control holds it back (Orca would speak the
move) until a key of another kind. Orca 43 does nothing with such a move
(it has SELECTION_REBUILDS_BRAILLE)."
    TEST "process_braille on Orca 48 (after Yes on a question that keeps the focus, or two quick answers, the display shows a question already answered, for a moment or on the line that stands)")

vorlance_quirk(GROUP_NAME_ENDS_IN_SPACE
    FOR "Orca 48 and later (Orca 48.1 of Debian 13): the screen reader, not Qt"
    WHEN orca_from_48
    WHY "Orca 48 puts a radio group's name right before its focused item on the
braille line, with no space between (\" <name>&=y No radio button\"), and
pans a line by its words: the name's last word and the item are one word,
the line one pan range that the display shows from the item, and panning
left cannot reach the name. So a group's name ends in a space, which parts
them; Orca 48 speaks the name as before, without the full stop it adds
after a name that ends in a letter or digit. Orca 43 separates the line's
parts itself."
    TEST "process_braille on Orca 48 (the radio group's text, the bonus part's too, not reached by panning left of the focused item)")

file(CONFIGURE OUTPUT ${VORLANCE_QUIRKS_DIR}/PlatformQuirks.h CONTENT "#pragma once

// Made by CMake from cmake/PlatformQuirks.cmake, the table of the platform
// quirks the program works round; edit the table, not this header.
// Built for Qt ${Qt6_VERSION} and Orca ${orca_version}.

#define VORLANCE_ORCA_VERSION ${orca_version}
${quirk_header}")
file(CONFIGURE OUTPUT ${VORLANCE_QUIRKS_DIR}/platform_quirks.py CONTENT "\"\"\"Made by CMake from cmake/PlatformQuirks.cmake: the platform quirks the
program under test was built with, and the Orca it was built for.\"\"\"

QT_VERSION = \"${Qt6_VERSION}\"
ORCA_VERSION = ${orca_version}
${quirk_python}")
file(CONFIGURE OUTPUT ${VORLANCE_QUIRKS_DIR}/platform_quirks.sh CONTENT "# Made by CMake from cmake/PlatformQuirks.cmake: the platform quirks the
# program under test was built with, and the Orca it was built for.
VORLANCE_QT_VERSION=${Qt6_VERSION}
VORLANCE_ORCA_VERSION=${orca_version}
${quirk_shell}")
message(STATUS "Platform quirks for Qt ${Qt6_VERSION} and Orca ${orca_version}:${quirk_summary}")
