"""Takes the whole quiz by keyboard while Orca runs, choosing each key only
from what Orca has said, and checks what Orca speaks at each moment.
Arguments: Orca's debug log, the program's PID, the transcript to write.

Each moment is a row: what happens, the keys pressed (xdotool names; KEY*2
presses KEY twice in quick succession, as Orca's double commands need), the texts
Orca must speak after them, in that order, texts it must speak only once, and
texts it must not speak. What it steers by, and the route from the number
field's page on, are the quiz's own (quiz_walk.py).

Where Orca's wording changed between releases, the row follows the Orca that
runs, known by what its modules have, not by a version number: Orca 48 (its
ax_utilities) says a role as AT-SPI 2.56 names it ("button"), Orca 43 as ATK
does ("push button"); Orca 48 says a focused page by its name without the
role "panel", and reads an entry field's content itself, label first."""

import importlib.util
import re
import sys
import time

from built_quirks import check_orca_runs_as_built
from program_end import end_walk
from quiz_walk import (ANSWER, BANDS, BONUS_UNLOCKED, EDIT_BOX, FIELD_ERROR, FIELD_RANGE, FIRST_TWO_PART,
                       LAST_QUESTION, RESULTS, ROUTE_START, THREE_PART, TO_PAGE, TO_YES, TWO_PART, TWO_PART_KEPT,
                       answer_description, bonus, boxes, kind, page_description, question, route, take, text,
                       xdotool_key)

LOG, PROGRAM_PID, TRANSCRIPT = sys.argv[1], int(sys.argv[2]), sys.argv[3]
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s?(?:\{.*\})?$")
ORCA_48 = importlib.util.find_spec("orca.ax_utilities") is not None
check_orca_runs_as_built(ORCA_48)


def role_word(role):
    """The word Orca says for a role (an Atspi.Role name)."""
    import gi
    if ORCA_48:
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        return Atspi.role_get_localized_name(getattr(Atspi.Role, role))
    gi.require_version("Atk", "1.0")
    from gi.repository import Atk
    return Atk.role_get_localized_name(getattr(Atk.Role, {"STATUS_BAR": "STATUSBAR"}.get(role, role)))


BUTTON, STATUS_BAR = role_word("PUSH_BUTTON"), role_word("STATUS_BAR")


def spoken():
    """Everything Orca has spoken so far, one utterance an item."""
    with open(LOG, errors="replace") as log:
        return [m.group(1).strip() for m in map(UTTERANCE.search, log) if m]


def press(keys):
    for key in keys.split():
        xdotool_key(key)
        time.sleep(0.3)


def settle(since, quiet=0.8, limit=5):
    """Waits until Orca has said nothing new for a while."""
    deadline = time.time() + limit
    count, last_change = len(spoken()), time.time()
    while time.time() < deadline:
        time.sleep(0.1)
        now = len(spoken())
        if now != count:
            count, last_change = now, time.time()
        elif time.time() - last_change >= quiet:
            break
    return spoken()[since:]


def said_in_order(utterances, expected):
    text = "\n".join(utterances)
    place = 0
    for part in expected:
        found = text.find(part, place)
        if found < 0:
            return False
        place = found + len(part)
    return True


class Playthrough:
    def __init__(self):
        self.transcript = []
        self.failures = []

    def moment(self, what, keys, expected, forbidden=(), seconds=15, since=None, once=(), also=()):
        """also: texts Orca must speak too, before or after the expected ones."""
        mark = len(spoken()) if since is None else since
        if keys:
            press(keys)
        deadline = time.time() + seconds
        while time.time() < deadline and not said_in_order(spoken()[mark:], expected):
            time.sleep(0.1)
        heard = settle(mark)
        self.transcript.append(f"## {what}\nkeys: {keys or '(none)'}\n" + "".join(f"  {u}\n" for u in heard))
        missing = not said_in_order(heard, expected) or not all(said_in_order(heard, [t]) for t in also)
        wrong = [f for f in forbidden if any(f in u for u in heard)]
        wrong += [f"{t} more than once" for t in once if "\n".join(heard).count(t) > 1]
        if missing or wrong:
            self.failures.append(f"{what} (keys: {keys}): expected {expected} in order, and {list(also)}"
                                 + (f", and not {wrong}" if wrong else "") + f"; Orca said {heard}")
        return heard

    def write(self):
        with open(TRANSCRIPT, "w") as out:
            out.write("\n".join(self.transcript))


def page(name):
    """A page presented with no control focused, as Orca says it."""
    return name if ORCA_48 else f"{name} panel"


def button(name):
    return f"{name} {BUTTON}"


def two_part(p, leg):
    p.moment("Tab", "Tab", ["No", "selected radio button"])
    p.moment("Tab to Next (the bonus is locked)", "Tab", [button("Next")])
    if leg.way == TWO_PART_KEPT:
        p.moment("Next: two-part after two-part, the focus stays on Next", "space", [answer_description(leg.next)])
    else:
        p.moment("Next", "space", [page(""), question(leg.next)])


def three_part(p, leg):
    first, *others = boxes(leg.number)
    p.moment("Tab: the first box", "Tab", [f"{first} check box", "not checked"])
    p.moment("Space ticks it", "space", ["checked"])
    for box in others:
        p.moment("Tab", "Tab", [f"{box} check box"])
    p.moment("Tab to Next", "Tab", [button("Next")])
    p.moment("Next", "space", [page(text(leg.next)), question(leg.next)])


def play(p):
    p.moment("start: the window, the focused Yes and question 1", "",
             ["The Vorlance Test frame", button("Yes"), answer_description(1)], since=0)
    p.moment("Yes on a plain question: the focus stays, the next question is told", "space",
             [answer_description(2)], once=[question(2)])
    p.moment("Tab to No", "Tab", [button("No"), question(2)])
    p.moment("No: the focus stays on No", "space", [answer_description(3)])
    p.moment("Shift+Tab back to Yes", "shift+Tab", [button("Yes")])
    p.moment("Yes", "space", [answer_description(4)])
    for n in range(5, FIRST_TWO_PART):
        p.moment("Yes", "space", [question(n)])
    two_part_page = page(text(FIRST_TWO_PART))
    p.moment("advance to a two-part page: its main question and that a bonus follows", "space",
             [two_part_page, page_description(FIRST_TWO_PART)], forbidden=["layered pane", button("Yes")])
    p.moment("Where Am I with no control focused: the page, not the hidden button", "KP_Enter",
             [two_part_page], forbidden=[BUTTON])
    after = FIRST_TWO_PART + 1
    p.moment("Enter and Space with no control focused do nothing", "Return space", ["space"],
             forbidden=[question(after)], seconds=2)
    p.moment("Tab: the first stop of the page", "Tab", [text(FIRST_TWO_PART), "No", "selected radio button"])
    p.moment("Up: the main part goes to Yes and the bonus unlocks", "Up",
             ["Yes", BONUS_UNLOCKED], once=[BONUS_UNLOCKED])
    p.moment("Tab into the bonus", "Tab", [bonus(FIRST_TWO_PART), "No"])
    p.moment("Up: bonus Yes", "Up", ["Yes"])
    p.moment("Tab to Next", "Tab", [button("Next"), answer_description(FIRST_TWO_PART)])
    p.moment("Next: the hidden Next leaves the page holding the focus", "space",
             [page(text(after)), question(after)], forbidden=[button("Next")])
    p.moment("Shift+Tab goes to the last stop", "shift+Tab", [button("No"), question(after)])
    p.moment("No", "space", [answer_description(after + 1)])
    for n in range(after + 2, EDIT_BOX):
        p.moment("No", "space", [question(n)])
    p.moment(f"advance to question {EDIT_BOX}: its question", "space",
             [page(text(EDIT_BOX)), page_description(EDIT_BOX)])
    p.moment("Tab", "Tab", [text(EDIT_BOX), "No"])
    p.moment("Up: Yes unlocks the number field", "Up", ["Yes", BONUS_UNLOCKED], once=[BONUS_UNLOCKED])
    field = bonus(EDIT_BOX)
    p.moment("Tab into the number field: its content and range", "Tab",
             [field, "0", FIELD_RANGE] if ORCA_48 else ["0", field, FIELD_RANGE], once=[FIELD_RANGE])
    # Each key's content is said once, by the key's echo.
    p.moment("type 7", "7", ["7"], forbidden=["Holds", "Takes one digit"])
    # Orca 48 says the text again after OK, which it describes there (for braille).
    p.moment("Tab: the error box", "Tab", ["Error", FIELD_ERROR, button("OK")],
             once=[] if ORCA_48 else [FIELD_ERROR])
    p.moment("OK: the field and its wrong content again", "Return",
             [field, "7", FIELD_RANGE] if ORCA_48 else [field, f"Holds 7. {FIELD_RANGE}"],
             forbidden=["Holds"] if ORCA_48 else [], once=[FIELD_RANGE])
    p.moment("correct it to 3", "BackSpace 3", ["3"], forbidden=["Holds", "Empty.", "Takes one digit"])
    p.moment("Tab to Next", "Tab", [button("Next"), question(EDIT_BOX)])
    # The page's name is its question as it is now: not the one the page
    # showed last (a reader that keeps a labelled-by text would say it),
    # known by its first words.
    p.moment("Next", "space", [page(text(ROUTE_START)), question(ROUTE_START)],
             forbidden=[" ".join(text(after).split()[:6])])
    p.moment("Tab", "Tab", [button("Yes"), question(ROUTE_START)])
    take(route(), {
        ANSWER: lambda leg: p.moment("Yes", "space", [f"{question(leg.next)}: "]),
        TO_PAGE: lambda leg: p.moment(f"advance to a {kind(leg.next)} page", "space", [page(""), question(leg.next)],
                                      forbidden=[button("Yes")]),
        TWO_PART: lambda leg: two_part(p, leg),
        TWO_PART_KEPT: lambda leg: two_part(p, leg),
        THREE_PART: lambda leg: three_part(p, leg),
        TO_YES: lambda leg: p.moment("Tab to Yes", "Tab", [button("Yes")]),
    })
    # Under Xvfb the window receives Orca's keys too (see tst_orca.sh), so
    # Orca's keypad commands are pressed only where Enter does nothing.
    p.moment("title and status bar on demand: Orca+keypad Enter twice", "Insert+KP_Enter*2",
             ["The Vorlance Test", STATUS_BAR, question(LAST_QUESTION), "Score: "], forbidden=[question(RESULTS)])
    p.moment("Tab", "Tab", [text(LAST_QUESTION), "No"])
    p.moment("Tab to Next", "Tab", [button("Next")])
    heard = p.moment("Next: the results, Next becomes Close", "space", [f"{question(RESULTS)}. Score: "] + BANDS,
                     also=["Close"])
    score = re.search(r"Score: \d+", "\n".join(heard))
    score = score.group(0) if score else "Score: ?"
    p.moment("Tab: Close alone, the focus stays", "Tab", ["tab"], forbidden=[BUTTON], seconds=2)


def main():
    p = Playthrough()
    try:
        play(p)
    finally:
        p.write()
    return end_walk(p.failures, lambda: press("Return"), PROGRAM_PID)


if __name__ == "__main__":
    sys.exit(main())
