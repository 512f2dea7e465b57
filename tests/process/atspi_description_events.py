"""Counts how often the accessibility bus tells a screen reader the new
description of the focused "Yes" button, with its text, when an answer
moves the quiz on. Presses Space twice in the program's window: the first
answer's change is the one counted, the second's marks the end, as all the
events come in order from the program's one connection to the bus. Prints
the count, or fails when the second change never comes."""

import subprocess
import sys

import pyatspi
from gi.repository import GLib

COUNTED, LAST = "Question 2 of 50:", "Question 3 of 50:"
texts = []


def on_description(event):
    text = event.any_data
    if not isinstance(text, str) or event.source is None or event.source.name != "Yes":
        return
    texts.append(text)
    if text.startswith(LAST):
        pyatspi.Registry.stop()


def answer_twice():
    for _ in range(2):
        subprocess.run(["xdotool", "key", "space"], check=True)
    return False


def give_up():
    pyatspi.Registry.stop()
    return False


pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
GLib.timeout_add(200, answer_twice)
GLib.timeout_add_seconds(20, give_up)
pyatspi.Registry.start()
if not any(text.startswith(LAST) for text in texts):
    sys.exit(f"the focused button did not get its second new description with the text; texts told: {texts}")
print(sum(1 for text in texts if text.startswith(COUNTED)))
