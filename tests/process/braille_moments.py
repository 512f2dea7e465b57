"""Takes the whole quiz by keyboard while Orca writes to the braille display
that the test plays, and checks what the display shows at each moment a
user who reads braille and hears nothing must read: within 2 s of the key
on the display (the line Orca shows, or its flash message), and still there
once any flash is over, read along the line as a braille user pans it.
Arguments: the file of texts the display showed (one a line, appended as
shown), the pipe that presses the display's keys, Orca's debug log, the
program's PID, the account to write.

Keys are xdotool's names, or the display's own as brltty names them:
"braille:FWINLT" pans the display left, "braille:FWINRT" right; Orca's log
tells where each view is on its line, and when Orca has handled each key.
What a moment must reach is read on the line alone, never in Orca's flat
review: the line is what the program presents, and a user who had to leave
the focus and read the window's layout after every answer could not take
the quiz.

After every answer that keeps the focus on a Yes/No page, no text the
display shows from the key on may name another question than the one on
display, and the line Orca shows with the focused button once its flash is
over (the last line of the focused object in its log) must name that
question and no other.

Between those moments the keys follow what Orca speaks (its debug log), so
the walk waits for the program as a listener would, whatever the display
shows. What it steers by, and the route from the number field's page on,
are the quiz's own (quiz_walk.py)."""

import errno
import os
import re
import sys
import time

from built_quirks import required
from program_end import end_walk
from quiz_walk import (ANSWER, BANDS, BONUS_UNLOCKED, EDIT_BOX, FIELD_ERROR, FIRST_TWO_PART, LAST_QUESTION,
                       RESULTS, ROUTE_START, THREE_PART, TO_PAGE, TO_YES, TWO_PART, TWO_PART_KEPT, bonus, boxes,
                       first_answer_pair, question, route, take, xdotool_key)
from quiz_walk import text as quiz_text

SHOWN, DISPLAY_KEYS, LOG, ACCOUNT = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[5]
PROGRAM_PID = int(sys.argv[4])
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'")
SHOWN_WITHIN = 2
BUTTON = r"\b%s button" if required().ORCA_VERSION >= 48 else r"\b%s push button"


def shown():
    with open(SHOWN, errors="replace") as lines:
        return [line.rstrip("\n") for line in lines]


def spoken():
    with open(LOG, errors="replace") as log:
        return [m.group(1) for m in map(UTTERANCE.search, log) if m]


def press(keys):
    for key in keys.split():
        if key.startswith("braille:"):
            press_display_key(key.removeprefix("braille:"))
        else:
            xdotool_key(key)


def press_display_key(key, seconds=5):
    """Hands key to the display (braille_display.py, reading DISPLAY_KEYS, a
    pipe). Opening a pipe nobody reads would wait for ever: a display that
    has gone (its brltty with it) fails the walk instead."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            pipe = os.open(DISPLAY_KEYS, os.O_WRONLY | os.O_NONBLOCK)
            break
        except OSError as error:
            if error.errno != errno.ENXIO or time.monotonic() > deadline:
                raise RuntimeError(f"the braille display does not take its keys: {error}") from error
            time.sleep(0.05)
    with os.fdopen(pipe, "w") as display:
        display.write(key + "\n")


LINE = re.compile(r"BRAILLE LINE:\s+'(.*)'$")
VIEW = re.compile(r"VISIBLE:\s+'(.*)', cursor=(\d+)$")
# The display's keys, as brltty names them and BrlAPI numbers them.
KEY_COMMANDS = {"FWINLT": 23, "FWINRT": 24}
QUESTION_NUMBER = re.compile(rf"\b(\d+) of {LAST_QUESTION}\b")  # a pan may part "Question" from its number


def log_lines():
    with open(LOG, errors="replace") as log:
        return log.readlines()


def wait_until(condition, seconds):
    deadline = time.monotonic() + seconds
    while True:
        found = condition()
        if found or time.monotonic() > deadline:
            return found
        time.sleep(0.05)


def latest_view(since=0):
    """The last line Orca built and the part of it it showed, with the
    cursor's cell (0: none, as for a flash), from its log since since."""
    line = view = None
    for entry in log_lines()[since:]:
        if m := LINE.search(entry.rstrip("\n")):
            line = m.group(1)
        elif (m := VIEW.search(entry.rstrip("\n"))) and line is not None:
            view = (line, m.group(1), int(m.group(2)))
    return view


def focus_line():
    """The last line Orca showed with its cursor on the focused object (a
    flash has no cursor)."""
    line = focused = None
    for entry in log_lines():
        if m := LINE.search(entry.rstrip("\n")):
            line = m.group(1)
        elif (m := VIEW.search(entry.rstrip("\n"))) and int(m.group(2)) > 0:
            focused = line
    return focused


class Walk:
    def __init__(self):
        self.account = []
        self.failures = []

    def moment(self, what, keys, arrival=(), reachable=(), since_start=False, only_question=None, forbidden=()):
        """Presses keys. Within SHOWN_WITHIN seconds the display must show
        every pattern of arrival: on one view (the line, or Orca's flash),
        or on the line the display shows, read by panning along it at once.
        Then, once any flash is over, every pattern of reachable must be on
        the line, read by panning along it, and no pattern of forbidden; with
        only_question, the line must name that question and no other."""
        settle()
        fresh()
        shown_mark = 0 if since_start else len(shown())
        press(keys)
        how = ""
        found = lambda: any(all(re.search(e, view) for e in arrival) for view in shown()[shown_mark:])
        if arrival and not wait_until(found, SHOWN_WITHIN):
            line = self.read_display()
            arrived = all(re.search(e, line) for e in arrival)
            if not arrived:
                self.failures.append(f"{what} (keys: {keys or 'none'}): the display did not show {list(arrival)} "
                                     f"within {SHOWN_WITHIN} s; it showed {shown()[shown_mark:]}")
            how = f"read by panning: {line}"
        read = ""
        if reachable or only_question:
            read = self.read_line()
            missing = [r for r in reachable if not re.search(r, read)]
            present = [f for f in forbidden if re.search(f, read)]
            if missing or present:
                self.failures.append(f"{what} (keys: {keys or 'none'}): the line, read by panning, "
                                     + (f"did not reach {missing}" if missing else "")
                                     + (" and " if missing and present else "")
                                     + (f"showed {present}" if present else "") + f": {read!r}")
            if only_question and (wrong := other_questions(read, only_question)):
                self.failures.append(f"{what} (keys: {keys or 'none'}): the line does not name question "
                                     f"{only_question} alone ({wrong}): {read!r}")
        self.account.append(f"## {what}\nkeys: {keys or '(none)'}\n"
                            + "".join(f"  {l}\n" for l in shown()[shown_mark:])
                            + (f"  arrival {how}\n" if how else "")
                            + (f"  read: {read}\n" if reachable or only_question else ""))

    def answer(self, keys, number):
        """Answers on a Yes/No page with keys, which brings question number
        with the focus kept on the button. Within SHOWN_WITHIN seconds the
        display must show that question (Orca's flash, or the line); from
        the key on, no text the display shows may name another question; and
        the line of the focused button that stands once any flash is over
        must name that question and no other."""
        settle()
        fresh()
        shown_mark = len(shown())
        self.step(keys, question(number), fresh_first=False)
        arrived = lambda: any(question(number) in v for v in shown()[shown_mark:])
        if not wait_until(arrived, SHOWN_WITHIN):
            self.failures.append(f"answer bringing question {number} (keys: {keys}): the display did not show it "
                                 f"within {SHOWN_WITHIN} s; it showed {shown()[shown_mark:]}")
        standing = lambda: (line := focus_line()) is not None and not other_questions(line, number) \
            and latest_view()[0] == line
        wait_until(standing, FLASH_OVER_WITHIN)
        line = focus_line()
        if bad := other_questions(line or "", number):
            self.failures.append(f"answer bringing question {number} (keys: {keys}): the focused button's line "
                                 f"does not name question {number} alone ({bad}): {line!r}")
        self.only_question_shown(f"answer bringing question {number} (keys: {keys})", shown_mark, number)
        self.account.append(f"## answer: question {number}\nkeys: {keys}\n"
                            + "".join(f"  {l}\n" for l in shown()[shown_mark:]) + f"  line: {line}\n")

    def only_question_shown(self, what, shown_mark, number):
        """From shown_mark on, no text the display showed names a question
        but number."""
        wrong = [v for v in shown()[shown_mark:] if {int(n) for n in QUESTION_NUMBER.findall(v)} - {number}]
        if wrong:
            self.failures.append(f"{what}: from the answer on the display showed another question than "
                                 f"{number}: {wrong}")

    def quick_answers(self, keys, first, second, then=""):
        """Answers twice on a Yes/No page, after a pause of the button's line,
        the second time as soon as Orca has said question first, which the
        first answer brought, and the display shows it: both answers fall
        within one period of Orca 48's cache (it is emptied every 2 s; the
        first answer follows an emptying at once), so the second line is
        built while Orca still holds the button's description of the first.
        From the second answer on, no view may name another question, and
        the line that stands after the flash, read by panning, names question
        second alone. With then, a key of no effect pressed as soon as Orca
        has said question second: Orca 48 puts back at once the line its
        flash covered, which may still name question first, so only the line
        that stands is checked: it must name question second alone once that
        flash could have been over."""
        settle()
        fresh()
        lines_quiet(CACHE_PERIOD_OVER)
        cleared = lambda: sum(CACHE_CLEARED in l for l in log_lines())
        clearings = cleared()
        if clearings:
            wait_until(lambda: cleared() > clearings, 5)
        self.step(keys, question(first), fresh_first=False)
        settle(quiet=0.2)
        wait_until(lambda: (view := latest_view()) and shown() and shown()[-1] == view[1].rstrip(), SHOWN_WITHIN)
        shown_mark = len(shown())
        self.step(keys, question(second), fresh_first=False)
        if then:
            press(then)
        period = ("no cache logged" if not clearings
                  else "within one cache period" if cleared() <= clearings + 1 else "a cache emptying between")
        flashed = lambda: any(question(second) in v for v in shown()[shown_mark:])
        if not wait_until(flashed, SHOWN_WITHIN):
            self.failures.append(f"two quick answers (keys: {keys}): the display did not show question {second} "
                                 f"within {SHOWN_WITHIN} s; it showed {shown()[shown_mark:]}")
        flash = next((shown_mark + i for i, v in enumerate(shown()[shown_mark:]) if question(second) in v), None)
        if then:
            # The line put back at the key does not stand: it is built anew.
            wait_until(lambda: (line := focus_line()) and not other_questions(line, second), FLASH_OVER_WITHIN)
        read = self.read_line()
        after_flash = shown()[flash:] if flash is not None else []
        wrong = [v for v in after_flash if {int(n) for n in QUESTION_NUMBER.findall(v)} - {second}]
        if wrong and not then:
            self.failures.append(f"two quick answers (keys: {keys}): after the flash of question {second} the "
                                 f"display showed another question: {wrong}")
        if bad := other_questions(read, second):
            self.failures.append(f"two quick answers (keys: {keys}): the line that stands after the flash does "
                                 f"not name question {second} alone ({bad}): {read!r}")
        if not then:
            self.only_question_shown(f"two quick answers (keys: {keys})", shown_mark, second)
        self.account.append(f"## two quick answers: questions {first} and {second}\nkeys: {keys} twice"
                            + (f", then {then}" if then else "") + f" ({period})\n"
                            + "".join(f"  {l}\n" for l in shown()[shown_mark:]) + f"  read: {read}\n")

    def read_line(self, seconds=10):
        """The line Orca shows, once no flash is over it (Orca shows the
        line with the cursor on the focused object; a flash has no cursor),
        read as a braille user reads it: panned to its start, then along to
        its end, each view put at its place on the line."""
        def settled():
            view, focused = latest_view(), focus_line()
            latest = shown()
            return view and view[0] == focused and latest and latest[-1] == view[1].rstrip()
        # The program may have Orca build the focused button's line anew (see
        # REBUILD_DUE_WITHIN), which brings the display back to the line's
        # start: the line is read once none was built for that long, and read
        # again if one was built while it was read, as a reader would.
        read = ""
        for _ in range(3):
            if not wait_until(settled, seconds):
                return ""
            if REBUILD_DUE_WITHIN:
                lines_quiet(REBUILD_DUE_WITHIN)
                if not wait_until(settled, seconds):
                    return ""
            mark = len(log_lines())
            read = self.read_display()
            if not rebuilt_since(mark):
                break
        return read

    def read_display(self):
        """What the display shows (the line, or a flash), panned to its
        start, then along to its end."""
        while self.pan("FWINLT"):
            pass
        return self.read_along()

    def read_along(self):
        """The line on display, from the view shown to the line's end."""
        line, view, _ = latest_view()
        cells = list(" " * len(line))
        while True:
            place = max(line.find(view), 0)
            cells[place:place + len(view)] = view
            if not self.pan("FWINRT") or latest_view()[0] != line:
                return "".join(cells).strip()
            line, view, _ = latest_view()

    def display_key(self, key):
        """Presses one key of the display, and waits until Orca has handled
        it (its log marks the end of each braille command)."""
        mark = len(log_lines())
        press("braille:" + key)
        done = re.compile(r"\^\^\^\^\^ PROCESS BRAILLE.*'command': %d," % KEY_COMMANDS[key])
        if not wait_until(lambda: any(done.search(l) for l in log_lines()[mark:]), 5):
            raise RuntimeError(f"Orca did not handle the display's key {key}")
        return mark

    def pan(self, key):
        """Pans the display once; whether the view moved. A pan that moved
        is done once the display shows the new view."""
        before = latest_view()
        shown_mark = len(shown())
        mark = self.display_key(key)
        after = latest_view(mark)
        if not after or (before and after[:2] == before[:2]):
            return False
        wait_until(lambda: len(shown()) > shown_mark, 5)
        return True

    def step(self, keys, heard, seconds=15, fresh_first=True):
        """Presses keys and waits until Orca has spoken heard."""
        if fresh_first:
            fresh()
        mark = len(spoken())
        press(keys)
        deadline = time.monotonic() + seconds
        while not any(heard in u for u in spoken()[mark:]):
            if time.monotonic() > deadline:
                raise RuntimeError(f"Orca did not say {heard!r} after {keys}")
            time.sleep(0.05)

    def write(self):
        with open(ACCOUNT, "w") as out:
            out.write("\n".join(self.account))


def text(words):
    return re.escape(words)


def each_once(*patterns):
    """Matches a view that holds none of patterns twice."""
    return "^" + "".join(f"(?!.*{p}.*{p})" for p in patterns)


def other_questions(line, number):
    """What is wrong with line as the line of question number: the other
    questions it names, or that it names none."""
    named = {int(n) for n in QUESTION_NUMBER.findall(line)}
    if number not in named:
        return f"question {number} not named"
    return f"it names questions {sorted(named - {number})} too" if named - {number} else ""


CACHE_CLEARED = "GENERATOR: Clearing cache."
# Orca 48 empties its cache every 2 s; the rest is for its thread's wake-up.
CACHE_PERIOD_OVER = 2.5
# A flash stands for 5 s at most.
FLASH_OVER_WITHIN = 5 + SHOWN_WITHIN


def lines_quiet(seconds, limit=15):
    """Waits until Orca has built no braille line for seconds, for at most
    limit: then it holds nothing it generated for the focused object before
    (under Orca 48 its cache has been emptied since), as after a reader's
    pause, and a rebuild the program had due (REBUILD_DUE_WITHIN) is past."""
    def built():
        return sum("BRAILLE LINE:" in l for l in log_lines())
    deadline = time.monotonic() + limit
    count, since = built(), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.05)
        now = built()
        if now != count:
            count, since = now, time.monotonic()
        elif time.monotonic() - since >= seconds:
            return


# Orca 48's log of the caret move by which the program has it build the
# focused button's line anew (LINE_REBUILT_BY_CARET_MOVE): its display starts
# again from the line's start. The program sends it up to 2.5 s after it last
# had Orca present the control; the rest is for a busy machine.
REBUILD = re.compile(r"EVENT MANAGER: object:text-caret-moved for \[(push )?button")
REBUILD_DUE_WITHIN = 3 if required().LINE_REBUILT_BY_CARET_MOVE else 0


def rebuilt_since(mark):
    """Whether Orca has built the focused button's line anew since its log's
    line mark."""
    return any(REBUILD.search(l) for l in log_lines()[mark:])


def fresh(seconds=5):
    """Waits until Orca 48 has dropped what it generated for the objects it
    last presented: it keeps each object's description for up to 2 s, until
    its next clearing (which it logs), and would present a key's object with
    the text it had then. Orca 43 keeps no such cache and logs no clearing."""
    def cleared():
        lines = log_lines()
        clearings = [i for i, l in enumerate(lines) if CACHE_CLEARED in l]
        if not clearings:
            return True
        presented = [i for i, l in enumerate(lines) if "SPEECH OUTPUT:" in l or "BRAILLE LINE:" in l]
        return not presented or clearings[-1] > presented[-1]
    wait_until(cleared, seconds)


def settle(quiet=0.5, limit=15):
    """Waits until Orca has handled what came before (its log has been
    quiet for a while), as a user reads the display before the next key:
    what a key brings is then Orca's answer to that key alone."""
    deadline = time.monotonic() + limit
    size, since = os.path.getsize(LOG), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.05)
        now = os.path.getsize(LOG)
        if now != size:
            size, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return


def wait_for_start(seconds=30):
    deadline = time.monotonic() + seconds
    while not any("Yes" in u for u in spoken()):
        if time.monotonic() > deadline:
            raise RuntimeError("Orca never presented the Yes button")
        time.sleep(0.05)


def play(w):
    wait_for_start()
    asked = {n: text(quiz_text(n)) for n in range(1, FIRST_TWO_PART)}
    w.moment("start: the focused Yes with question 1 and its points", "", [asked[1], BUTTON % "Yes"], [asked[1]],
             since_start=True, only_question=1)
    # Each answer brings the next question with the focus kept on Yes: the
    # line that stands once the flash is over holds the new question, never
    # the one just answered.
    for n in (2, 3, 4):
        w.moment(f"Yes: question {n} on the same page", "space", [asked[n]], [asked[n]],
                 only_question=n, forbidden=[asked[n - 1]])
    for n in range(5, FIRST_TWO_PART):
        w.answer("space", n)
    main = text(quiz_text(FIRST_TWO_PART))
    w.moment("the page changes to a two-part question, no control focused", "space", [main], [main])
    w.moment("Tab: the main part's No, with its question", "Tab", [r"\bNo radio button"], [main])
    # Its stop is not asked for.
    unlocked = text(BONUS_UNLOCKED.removesuffix("."))
    w.moment("Up: Yes, and the bonus unlocked", "Up", [r"\bYes radio button", unlocked], [unlocked])
    bonus_part = text(bonus(FIRST_TWO_PART))
    w.moment("Tab into the bonus part, with its question", "Tab", [r"\bNo radio button"], [bonus_part])
    w.step("Up", "Yes")
    w.step("Tab", "Next")
    later = text(quiz_text(FIRST_TWO_PART + 1))
    w.moment("Next: the page changes back, no control focused", "space", [later], [later])
    w.step("shift+Tab", "No")
    for n in range(FIRST_TWO_PART + 2, EDIT_BOX):
        w.answer("space", n)
    drink = text(quiz_text(EDIT_BOX))
    w.moment(f"the page of question {EDIT_BOX}", "space", [drink], [drink])
    w.moment(f"Tab: question {EDIT_BOX}'s main part, No, with its question", "Tab", [r"\bNo radio button"], [drink])
    w.moment("Up: Yes, and the number field unlocked", "Up", [r"\bYes radio button", unlocked], [unlocked])
    field = text(bonus(EDIT_BOX))
    w.moment("Tab into the number field: its question and its digit", "Tab", [field + r" 0\b"], [field + r" 0\b"])
    w.moment("type 7: the digit", "7", [field + r" 7\b"], [field + r" 7\b"])
    error = text(FIELD_ERROR)
    w.moment("Tab: the error box's OK with the error", "Tab", [error, BUTTON % "OK"], [error])
    w.step("Return", "Takes one digit")
    w.step("BackSpace 3", "3")
    w.step("Tab", "Next")
    w.step("space", question(ROUTE_START))
    w.step("Tab", "Yes")
    legs = route()
    ways = {
        ANSWER: lambda leg: w.answer("space", leg.next),
        TO_PAGE: lambda leg: w.step("space", question(leg.next)),
        TWO_PART: lambda leg: two_part(w, leg),
        TWO_PART_KEPT: lambda leg: two_part(w, leg),
        THREE_PART: lambda leg: three_part(w, leg),
        TO_YES: lambda leg: w.step("Tab", "Yes"),
    }
    # A reader who knows the answers answers faster than Orca 48 empties its
    # cache: the first two answers in a row, and two later ones with a key of
    # no effect right after.
    done = 0
    for after, then in ((0, ""), (30, "x")):
        pair = first_answer_pair(legs, after)
        take(legs[done:pair], ways)
        w.quick_answers("space", legs[pair].next, legs[pair + 1].next, then)
        done = pair + 2
    take(legs[done:], ways)
    w.step("Tab", "No")
    # Orca's keys reach the window too under Xvfb: pressed where Enter does nothing.
    score = text("Score: ") + r"\d+"
    status = text(question(LAST_QUESTION))
    w.moment("the status bar on demand: Orca+keypad Enter twice", "Insert+KP_Enter*2",
             [status, score, each_once(status, score)])
    w.step("Tab", "Next")
    results = question(RESULTS) + r"\.? Score: \d+"
    band = text(BANDS[0])
    w.moment(f"Next on question {LAST_QUESTION}: the results, and Close", "space", [results, band], [results, band])


def two_part(w, leg):
    w.step("Tab", "No")
    w.step("Tab", "Next")
    w.step("space", question(leg.next))


def three_part(w, leg):
    for _ in boxes(leg.number):
        w.step("Tab", "check box")
    w.step("Tab", "Next")
    w.step("space", question(leg.next))


def main():
    w = Walk()
    try:
        play(w)
    except RuntimeError as error:
        w.failures.append(str(error))
    finally:
        w.write()
    return end_walk(w.failures, lambda: press("Return"), PROGRAM_PID)


if __name__ == "__main__":
    sys.exit(main())
