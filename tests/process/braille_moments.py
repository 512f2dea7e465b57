"""Takes the whole quiz by keyboard while Orca writes to the braille display
that the test plays, and checks what the display shows at each moment a
user who reads braille and hears nothing must read: each within 2 s of the
key, on the line shown or as Orca's flash message.
Arguments: the file of texts the display showed (one a line, appended as
shown), the pipe that presses the display's keys, Orca's debug log, the
program's PID, the account to write.

Keys are xdotool's names, or the display's own as brltty names them:
"braille:FWINLT" pans the display left, as a braille user reads what is
left of the focused control.

Between those moments the keys follow what Orca speaks (its debug log), so
the walk waits for the program as a listener would, whatever the display
shows."""

import os
import re
import subprocess
import sys
import time

SHOWN, DISPLAY_KEYS, LOG, ACCOUNT = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[5]
PROGRAM_PID = int(sys.argv[4])
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'")
TWO_PART = {7, 14, 23, 29, 30, 50}
EDIT_BOX, THREE_PART = 11, 46
SHOWN_WITHIN = 2
BUTTON = r"\b%s (push )?button"  # Orca 48 says "button"


def kind(number):
    if number in TWO_PART:
        return "TwoPart"
    return {EDIT_BOX: "EditBox", THREE_PART: "ThreePart"}.get(number, "Default")


def shown():
    with open(SHOWN, errors="replace") as lines:
        return [line.rstrip("\n") for line in lines]


def spoken():
    with open(LOG, errors="replace") as log:
        return [m.group(1) for m in map(UTTERANCE.search, log) if m]


def press(keys):
    for key in keys.split():
        name, _, times = key.partition("*")  # KEY*2: a double press, as Orca's double commands want
        if key.startswith("braille:"):
            with open(DISPLAY_KEYS, "w") as display:
                display.write(key.removeprefix("braille:") + "\n")
        else:
            subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "150", *[name] * int(times or 1)],
                           check=True)


class Walk:
    def __init__(self):
        self.account = []
        self.failures = []

    def moment(self, what, keys, expected, since_start=False, shown_first=None, then=""):
        """Presses keys; the display must show a line holding every text of
        expected (strings, or patterns) within SHOWN_WITHIN seconds. With
        shown_first, the display must first show that, and then the keys of
        then (a pan, say) are pressed before expected is looked for."""
        settle()
        mark = 0 if since_start else max(len(shown()) - 1, 0)  # the line on display counts
        press(keys)
        missing = None
        if shown_first and not self.shows(mark, [shown_first]):
            missing = [shown_first]
        elif then:
            mark = max(len(shown()) - 1, 0)
            press(then)
        if not missing and not self.shows(mark, expected):
            missing = expected
        lines = shown()[mark:]
        self.account.append(f"## {what}\nkeys: {keys or '(none)'} {then}\n" + "".join(f"  {line}\n" for line in lines))
        if missing:
            self.failures.append(f"{what} (keys: {keys or 'none'} {then}): the display did not show {missing} "
                                 f"within {SHOWN_WITHIN} s; it showed {lines}")

    def shows(self, mark, expected):
        """Whether the display shows, within SHOWN_WITHIN seconds, every text
        of expected in one line since mark, or in two lines one after the
        other as a pan shows them, the second going on from the first."""
        deadline = time.monotonic() + SHOWN_WITHIN
        while True:
            lines = shown()[mark:]
            read = lines + [joined(a, b) for a, b in zip(lines, lines[1:])]
            if any(all(re.search(e, line) for e in expected) for line in read):
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)

    def step(self, keys, heard, seconds=15):
        """Presses keys and waits until Orca has spoken heard."""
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


def joined(first, second):
    """Two views of one line, as a pan right shows them: the second starts
    at a word that the first may show the beginning of."""
    for overlap in range(min(len(first), len(second)), 0, -1):
        if second.startswith(first[-overlap:]):
            return first + second[overlap:]
    return first + " " + second


def text(words):
    return re.escape(words)


def question(n):
    return f"Question {n} of 50"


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
    w.moment("start: Yes, then left of it question 1 with its points", "",
             [text("Question 1 of 50: Ever laughed at someone else's misfortune? 1 point")], since_start=True,
             shown_first=BUTTON % "Yes", then="braille:FWINLT")
    w.moment("Yes: question 2 on the same page, flashed, its end by a pan right", "space",
             [text("Question 2 of 50: Ever laughed at a physically or mentally handicapped person? 2 points")],
             shown_first=text("Question 2 of 50"), then="braille:FWINRT")
    for n in range(3, 7):
        w.step("space", question(n))
    w.moment("the page changes to a two-part question, no control focused", "space",
             [text("Ever drink enough to throw up? 4 points")])
    w.moment("Tab: the main part's No, with its question", "Tab",
             [text("Ever drink enough to throw up? 4 points"), r"\bNo\b"])
    w.moment("Up: Yes, and right of it the bonus unlocked", "Up",
             [text("The bonus question can now be answered")],
             shown_first=text("Ever drink enough to throw up? 4 points Yes"), then="braille:FWINRT")
    w.moment("Tab into the bonus part, with its question", "Tab",
             [text("Bonus: throwing up on yourself or another person---1 point"), r"\bNo\b"])
    w.step("Up", "Yes")
    w.step("Tab", "Next")
    w.moment("Next: the page changes back, no control focused", "space",
             [text("Ever wake up and not remember what you did the night before? 5 points")])
    w.step("shift+Tab", "No")
    for n in (9, 10):
        w.step("space", question(n))
    w.moment("the page of question 11", "space",
             [text("Do you drink regularly, at least 3 times a week? 3 points")])
    w.step("Tab", "No")
    w.moment("Up: Yes, and right of it the number field unlocked", "Up",
             [text("The bonus question can now be answered")],
             shown_first=text("Do you drink regularly, at least 3 times a week? 3 points Yes"), then="braille:FWINRT")
    w.moment("Tab into the number field: its question and its digit", "Tab",
             [text("Bonus: 1 point for each additionnal day (max 7 points)"), r"(?<!max )\b0\b"])
    w.moment("type 7: the digit", "7", [r"(?<!max )\b7\b(?! points)"])
    w.moment("Tab: the error box's OK, and left of it the error", "Tab", [text("Value is not within required range")],
             shown_first=BUTTON % "OK", then="braille:FWINLT")
    w.step("Return", "Holds 7")
    w.step("BackSpace 3", "3")
    w.step("Tab", "Next")
    w.step("space", question(12))
    w.step("Tab", "Yes")
    n = 12
    while n < 50:
        nxt = n + 1
        if kind(n) == "Default":
            w.step("space", question(nxt))
        elif kind(n) == "TwoPart":
            w.step("Tab", "No")
            w.step("Tab", "Next")
            w.step("space", question(nxt))
        elif kind(n) == "ThreePart":
            for _ in range(4):
                w.step("Tab", "check box" if _ < 3 else "Next")
            w.step("space", question(nxt))
        if kind(nxt) == "Default" and kind(n) != "Default":
            w.step("Tab", "Yes")
        n = nxt
    w.step("Tab", "No")
    # Orca's keys reach the window too under Xvfb: pressed where Enter does nothing.
    w.moment("the status bar on demand: Orca+keypad Enter twice", "Insert+KP_Enter*2",
             [text("Question 50 of 50"), text("Score: ") + r"\d+"])
    w.step("Tab", "Next")
    w.moment("Next on question 50: Close, and left of it the results", "space",
             [text("Test complete. Score: ") + r"\d+"], shown_first=BUTTON % "Close", then="braille:FWINLT")


def main():
    w = Walk()
    try:
        play(w)
    except RuntimeError as error:
        w.failures.append(str(error))
    finally:
        w.write()
    press("Return")  # Close
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and os.path.exists(f"/proc/{PROGRAM_PID}") and \
            open(f"/proc/{PROGRAM_PID}/stat").read().split()[2] != "Z":
        time.sleep(0.1)
    for failure in w.failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if w.failures else 0


if __name__ == "__main__":
    sys.exit(main())
