"""What the Orca walk and the braille walk steer by, and how both step
through the quiz: each step's page and texts, from quiz_table.json (the
program's own quiz, which quiz_table.cpp prints and process_quiz_table keeps
equal to it); what a screen reader is told of a page, as the walks expect
it; the opening both walks play by hand, from question 1 to the first
question of the route; and the route from there to the last question, leg
by leg, with the way each leg is answered. Each walk says what it checks on
each way."""

import json
import os
import subprocess
from collections import namedtuple

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "quiz_table.json")) as _file:
    _TABLE = json.load(_file)
_STEPS = {step["number"]: step for step in _TABLE["steps"]}
RESULTS = max(_STEPS)
LAST_QUESTION = RESULTS - 1
BANDS = _TABLE["bands"]

# What the number field tells, from its own settings, not the quiz's.
FIELD_RANGE = "Takes one digit from 0 to 4."
FIELD_ERROR = "Value is not within required range"


def kind(number):
    """The page that asks question number: Default, TwoPart, EditBox,
    ThreePart; LastPage for the results."""
    return _STEPS[number]["page"]


def question(number):
    """"Question 7 of 50", as the status bar and a screen reader say it."""
    return _STEPS[number]["status"]


def text(number):
    """The question, or the heading of a ThreePart page."""
    return _STEPS[number]["text"]


def bonus(number):
    return _STEPS[number]["bonus"]


def boxes(number):
    return _STEPS[number]["boxes"]


# What a screen reader is told as a bonus unlocks, and of a page and of its
# answer buttons, as the walks expect it: their own statement, not the
# program's, so that a fault in how the program words it fails the walks.
BONUS_UNLOCKED = "The bonus question can now be answered."
_WHAT_FOLLOWS = {"Default": "", "TwoPart": "A bonus question follows.", "EditBox": "A bonus question follows.",
                 "ThreePart": "Three check boxes follow."}


def page_description(number):
    """"Question 7 of 50. A bonus question follows."."""
    follows = _WHAT_FOLLOWS[kind(number)]
    return f"{question(number)}. {follows}" if follows else question(number)


def answer_description(number):
    """"Question 1 of 50: <question>", and what follows it on its page (a
    heading that ends in a colon leads on to it without a stop)."""
    said = f"{question(number)}: {text(number)}"
    follows = _WHAT_FOLLOWS[kind(number)]
    if not follows:
        return said
    return f"{said}{' ' if said.endswith(':') else '. '}{follows}"


def first_of(page):
    return min(n for n in _STEPS if kind(n) == page)


# The opening both walks play by hand, each with checks of its own: plain
# questions up to the first two-part page, plain ones again up to the number
# field's page, and after it the first question of the route; and their
# close, from the last question, on a two-part page, to the results.
FIRST_TWO_PART = first_of("TwoPart")
EDIT_BOX = first_of("EditBox")
ROUTE_START = EDIT_BOX + 1
_PLAYED_BY_HAND = {n: "Default" for n in range(1, ROUTE_START + 1)} | {
    FIRST_TWO_PART: "TwoPart", EDIT_BOX: "EditBox", LAST_QUESTION: "TwoPart", RESULTS: "LastPage"}
if any(kind(n) != page for n, page in _PLAYED_BY_HAND.items()):
    raise SystemExit(f"the quiz does not open and close as the walks play it by hand: {_PLAYED_BY_HAND}")

# The ways a leg of the route is answered, from the page of its question:
ANSWER = "answer"  # Yes or No on a plain page, and the next is plain too: the focus stays on the button
TO_PAGE = "to page"  # Yes or No on a plain page, and the next has no Yes: no control is focused
TWO_PART = "two-part"  # Tab to the main part's No, Tab to Next, Next
TWO_PART_KEPT = "two-part, the next two-part too"  # as above; the focus stays on Next
THREE_PART = "three-part"  # Tab through the boxes to Next, Next
# After a leg that leaves a page with no Yes for a plain page, Tab brings the
# focus to Yes.
TO_YES = "Tab to Yes"

Leg = namedtuple("Leg", "number next way")


def _way(number):
    page, following = kind(number), kind(number + 1)
    if page == "Default":
        return ANSWER if following == "Default" else TO_PAGE
    if page == "TwoPart":
        return TWO_PART_KEPT if following == "TwoPart" else TWO_PART
    if page == "ThreePart":
        return THREE_PART
    raise SystemExit(f"the walks' route has no way to answer question {number} on its {page} page")


def route(start=ROUTE_START, end=LAST_QUESTION):
    """The legs from question start, focused on its Yes, to question end:
    each leg answers question number, which brings question next."""
    return [Leg(n, n + 1, _way(n)) for n in range(start, end)]


def back_to_yes(leg):
    return leg.way not in (ANSWER, TO_PAGE) and kind(leg.next) == "Default"


def take(legs, ways):
    """Answers each leg by the walk's function for its way (ways: way ->
    function of the leg), and Tabs to Yes where the leg needs it."""
    for leg in legs:
        ways[leg.way](leg)
        if back_to_yes(leg):
            ways[TO_YES](leg)


def first_answer_pair(legs, after=0):
    """Where two answers that keep the focus on the button first follow one
    another, from a question past after: the index of the first of them."""
    return next(i for i, (one, two) in enumerate(zip(legs, legs[1:]))
                if one.number > after and one.way == two.way == ANSWER)


def xdotool_key(key):
    """Presses one key by its xdotool name; KEY*2 presses it twice in quick
    succession, as Orca's double commands want."""
    name, _, times = key.partition("*")
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "150", *[name] * int(times or 1)],
                   check=True)
