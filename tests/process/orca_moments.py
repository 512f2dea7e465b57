"""Takes the whole quiz by keyboard while Orca runs, choosing each key only
from what Orca has said, and checks what Orca speaks at each moment.
Arguments: Orca's debug log, the program's PID, the transcript to write.

Each moment is a row: what happens, the keys pressed (xdotool names; KEY*2
presses KEY twice in quick succession, as Orca's double commands need), the texts
Orca must speak after them, in that order, texts it must speak only once, and
texts it must not speak.

Where Orca's wording changed between releases, the row follows the Orca that
runs, known by what its modules have, not by a version number: Orca 48 (its
ax_utilities) says a role as AT-SPI 2.56 names it ("button"), Orca 43 as ATK
does ("push button"); Orca 48 says a focused page by its name without the
role "panel", and reads an entry field's content itself, label first."""

import importlib.util
import re
import subprocess
import sys
import time

from built_quirks import check_orca_runs_as_built
from program_end import end_walk

LOG, PROGRAM_PID, TRANSCRIPT = sys.argv[1], int(sys.argv[2]), sys.argv[3]
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s?(?:\{.*\})?$")
TWO_PART = {7, 14, 23, 29, 30, 50}
EDIT_BOX, THREE_PART, RESULTS = 11, 46, 51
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
BANDS = [
    "0-20 A life with the church is too corrupt for you.",
    "21-40 You barely make our scale.",
    "41-60 Approaching normal, you aren't much fun on a date.",
    "61-100 Normal, you use your right hand like everyone else.",
    "101-130 Above average, you've got a few tricks below the belt.",
    "131-160 You're enjoying life to the max.",
    "161-200 You're a danger to society. Who let you out on a day pass?",
    "200+ You're going straight to hell.",
]


def kind(number):
    if number in TWO_PART:
        return "TwoPart"
    return {EDIT_BOX: "EditBox", THREE_PART: "ThreePart", RESULTS: "LastPage"}.get(number, "Default")


def spoken():
    """Everything Orca has spoken so far, one utterance an item."""
    with open(LOG, errors="replace") as log:
        return [m.group(1).strip() for m in map(UTTERANCE.search, log) if m]


def press(keys):
    for key in keys.split():
        # KEY*2 is one quick double press, as Orca's double commands want.
        name, _, times = key.partition("*")
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "150", *[name] * int(times or 1)],
                       check=True)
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


def question(n):
    return f"Question {n} of 50"


def page(name):
    """A page presented with no control focused, as Orca says it."""
    return name if ORCA_48 else f"{name} panel"


def button(name):
    return f"{name} {BUTTON}"


def play(p):
    p.moment("start: the window, the focused Yes and question 1", "",
             ["The Vorlance Test frame", button("Yes"),
              "Question 1 of 50: Ever laughed at someone else's misfortune? 1 point"], since=0)
    p.moment("Yes on a plain question: the focus stays, the next question is told", "space",
             ["Question 2 of 50: Ever laughed at a physically or mentally handicapped person? 2 points"],
             once=["Question 2 of 50"])
    p.moment("Tab to No", "Tab", [button("No"), "Question 2 of 50"])
    p.moment("No: the focus stays on No", "space", ["Question 3 of 50: Ever tried alcohol? 1 point"])
    p.moment("Shift+Tab back to Yes", "shift+Tab", [button("Yes")])
    p.moment("Yes", "space", ["Question 4 of 50: Ever been drunk? 2 points"])
    for n in (5, 6):
        p.moment("Yes", "space", [question(n)])
    p.moment("advance to a two-part page: its main question and that a bonus follows", "space",
             [page("Ever drink enough to throw up? 4 points"), "Question 7 of 50. A bonus question follows."],
             forbidden=["layered pane", button("Yes")])
    p.moment("Where Am I with no control focused: the page, not the hidden button", "KP_Enter",
             [page("Ever drink enough to throw up? 4 points")], forbidden=[BUTTON])
    p.moment("Enter and Space with no control focused do nothing", "Return space", ["space"],
             forbidden=[question(8)], seconds=2)
    p.moment("Tab: the first stop of the page", "Tab",
             ["Ever drink enough to throw up? 4 points", "No", "selected radio button"])
    p.moment("Up: the main part goes to Yes and the bonus unlocks", "Up",
             ["Yes", "The bonus question can now be answered."], once=["The bonus question can now be answered."])
    p.moment("Tab into the bonus", "Tab",
             ["Bonus: throwing up on yourself or another person---1 point", "No"])
    p.moment("Up: bonus Yes", "Up", ["Yes"])
    p.moment("Tab to Next", "Tab",
             [button("Next"), "Question 7 of 50: Ever drink enough to throw up? 4 points. A bonus question follows."])
    p.moment("Next: the hidden Next leaves the page holding the focus", "space",
             [page("Ever wake up and not remember what you did the night before? 5 points"), question(8)],
             forbidden=[button("Next")])
    p.moment("Shift+Tab goes to the last stop", "shift+Tab", [button("No"), question(8)])
    p.moment("No", "space", ["Question 9 of 50: Ever been forceably removed from a bar? 8 points"])
    p.moment("No", "space", [question(10)])
    p.moment("advance to question 11: its question", "space",
             [page("Do you drink regularly, at least 3 times a week? 3 points"),
              "Question 11 of 50. A bonus question follows."])
    p.moment("Tab", "Tab", ["Do you drink regularly, at least 3 times a week? 3 points", "No"])
    p.moment("Up: Yes unlocks the number field", "Up", ["Yes", "The bonus question can now be answered."],
             once=["The bonus question can now be answered."])
    field = "Bonus: 1 point for each additionnal day (max 7 points)"
    p.moment("Tab into the number field: its content and range", "Tab",
             [field, "0", "Takes one digit from 0 to 4."] if ORCA_48 else ["0", field, "Takes one digit from 0 to 4."],
             once=["Takes one digit from 0 to 4."])
    # Each key's content is said once, by the key's echo.
    p.moment("type 7", "7", ["7"], forbidden=["Holds", "Takes one digit"])
    # Orca 48 says the text again after OK, which it describes there (for braille).
    p.moment("Tab: the error box", "Tab", ["Error", "Value is not within required range", button("OK")],
             once=[] if ORCA_48 else ["Value is not within required range"])
    p.moment("OK: the field and its wrong content again", "Return",
             [field, "7", "Takes one digit from 0 to 4."] if ORCA_48 else [field, "Holds 7. Takes one digit from 0 to 4."],
             forbidden=["Holds"] if ORCA_48 else [], once=["Takes one digit from 0 to 4."])
    p.moment("correct it to 3", "BackSpace 3", ["3"], forbidden=["Holds", "Empty.", "Takes one digit"])
    p.moment("Tab to Next", "Tab", [button("Next"), question(11)])
    # The page's name is its question as it is now: not question 8's, which
    # the page showed last (a reader that keeps a labelled-by text would say it).
    p.moment("Next", "space", [page("Ever fall asleep/pass out in a bar? 4 points"), question(12)],
             forbidden=["Ever wake up and not remember"])
    p.moment("Tab", "Tab", [button("Yes"), question(12)])
    n = 12
    while n < 50:
        nxt = n + 1
        if kind(n) == "Default":
            if kind(nxt) == "Default":
                p.moment("Yes", "space", [f"{question(nxt)}: "])
            else:
                p.moment(f"advance to a {kind(nxt)} page", "space", [page(""), question(nxt)],
                         forbidden=[button("Yes")])
        elif kind(n) == "TwoPart":
            p.moment("Tab", "Tab", ["No", "selected radio button"])
            p.moment("Tab to Next (the bonus is locked)", "Tab", [button("Next")])
            if kind(nxt) == "TwoPart":
                p.moment("Next: two-part after two-part, the focus stays on Next", "space",
                         [f"{question(nxt)}: Ever engage in anal sex? 6 points. A bonus question follows."])
                n = nxt
                continue
            p.moment("Next", "space", [page(""), question(nxt)])
        elif kind(n) == "ThreePart":
            p.moment("Tab: the first box", "Tab", ["an eyeball--1 point check box", "not checked"])
            p.moment("Space ticks it", "space", ["checked"])
            p.moment("Tab", "Tab", ["toes---2 points check box"])
            p.moment("Tab", "Tab", ["ears---1 point check box"])
            p.moment("Tab to Next", "Tab", [button("Next")])
            p.moment("Next", "space", [page("Ever have sex with a relative? 5 points"), question(nxt)])
        if kind(nxt) == "Default" and kind(n) != "Default":
            p.moment("Tab to Yes", "Tab", [button("Yes")])
        n = nxt
    # Under Xvfb the window receives Orca's keys too (see tst_orca.sh), so
    # Orca's keypad commands are pressed only where Enter does nothing.
    p.moment("title and status bar on demand: Orca+keypad Enter twice", "Insert+KP_Enter*2",
             ["The Vorlance Test", STATUS_BAR, "Question 50 of 50", "Score: "], forbidden=["Test complete"])
    p.moment("Tab", "Tab", ["Ever been arrested? 8 points", "No"])
    p.moment("Tab to Next", "Tab", [button("Next")])
    heard = p.moment("Next: the results, Next becomes Close", "space", ["Test complete. Score: "] + BANDS,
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
