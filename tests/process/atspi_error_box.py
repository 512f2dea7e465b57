"""Prints where a braille user finds the text of the program's error box
captioned CAPTION, as Orca reads it from the accessibility bus once the box's
OK button has the focus, one "where: text" line each:

    toolkit: the Qt version the program runs with, as the bridge tells it
    description: the OK button's description (Orca 48 shows it right of the
                 button)
    label: what labels the OK button's filler (Orca 43 shows it left of the
           button, a pan left)

Fails when the box or its focused OK button does not come within 10 s.

With --none, checks instead that the program has no such box once its
BUTTON has the focus (within 10 s): the program reads the bus's questions in
its event loop, in turn with what it had queued before, so a box that the
focus change brings up is on the bus by the time the focused button is found
there, or by the next question at the latest.

    atspi_error_box.py APP CAPTION
    atspi_error_box.py APP CAPTION --none BUTTON"""

import sys
import time

import pyatspi

from atspi_tree import find, find_application


def focused_ok(app, caption):
    found = box(app, caption)
    return None if found is None else focused_button(found, "OK")


def box(app, caption):
    return find(app, lambda node: node.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
                and node.name == caption)


def focused_button(app, name):
    return find(app, lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name
                and node.getState().contains(pyatspi.STATE_FOCUSED))


def within_10_s(find_it):
    deadline = time.time() + 10
    found = find_it()
    while found is None and time.time() < deadline:
        time.sleep(0.1)
        found = find_it()
    return found


def labels_of(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                yield relation.getTarget(i).name


def check_none(app, caption, button):
    if within_10_s(lambda: box(app, caption) or focused_button(app, button)) is None:
        sys.exit(f"no focused {button!r} button")
    if box(app, caption) is not None:
        sys.exit(f"a box {caption!r} came up")


def main(app_name, caption, mode=None, button=None):
    app = find_application(app_name)
    if app is None:
        sys.exit(f"no application named {app_name} on the accessibility bus")
    if mode == "--none":
        check_none(app, caption, button)
        return
    ok = within_10_s(lambda: focused_ok(app, caption))
    if ok is None:
        sys.exit(f"no box {caption!r} with a focused OK button")
    print(f"toolkit: {app.toolkitVersion}")
    print(f"description: {ok.description}")
    filler = ok.parent
    if filler is not None and filler.getRole() == pyatspi.ROLE_FILLER:
        for text in labels_of(filler):
            print(f"label: {text}")


if __name__ == "__main__":
    main(*sys.argv[1:5])
