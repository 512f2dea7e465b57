"""Prints what a screen reader finds of the program on the accessibility
bus: one line per object, "role | name | states", depth-first. With a key
name as argument it first presses that key in the program's window."""

import sys
import time

import pyatspi


def find_application(name, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    return None


def walk(node, out):
    states = node.getState().getStates()
    names = sorted(pyatspi.stateToString(s) for s in states
                   if s in (pyatspi.STATE_FOCUSED, pyatspi.STATE_CHECKED, pyatspi.STATE_ENABLED,
                            pyatspi.STATE_SHOWING))
    text = node.name
    if not text and "Text" in pyatspi.listInterfaces(node):
        iface = node.queryText()
        text = iface.getText(0, iface.characterCount)
    out.append(f"{node.getRoleName()} | {text} | {' '.join(names)}")
    for child in node:
        if child is not None:
            walk(child, out)


app = find_application(sys.argv[1])
if app is None:
    sys.exit(f"no application named {sys.argv[1]} on the accessibility bus")
lines = []
walk(app, lines)
print("\n".join(lines))
