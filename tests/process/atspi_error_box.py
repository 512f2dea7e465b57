"""Prints where a braille user finds the text of the program's error box
captioned CAPTION, as Orca reads it from the accessibility bus once the box's
OK button has the focus, one "where: text" line each:

    toolkit: the Qt version the program runs with, as the bridge tells it
    description: the OK button's description (Orca 48 shows it right of the
                 button)
    label: what labels the OK button's filler (Orca 43 shows it left of the
           button, a pan left)

Fails when the box or its focused OK button does not come within 10 s.

    atspi_error_box.py APP CAPTION"""

import sys
import time

import pyatspi

from atspi_tree import find, find_application


def focused_ok(app, caption):
    box = find(app, lambda node: node.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
               and node.name == caption)
    if box is None:
        return None
    return find(box, lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "OK"
                and node.getState().contains(pyatspi.STATE_FOCUSED))


def labels_of(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                yield relation.getTarget(i).name


def main(app_name, caption):
    app = find_application(app_name)
    if app is None:
        sys.exit(f"no application named {app_name} on the accessibility bus")
    deadline = time.time() + 10
    ok = focused_ok(app, caption)
    while ok is None and time.time() < deadline:
        time.sleep(0.1)
        ok = focused_ok(app, caption)
    if ok is None:
        sys.exit(f"no box {caption!r} with a focused OK button")
    print(f"toolkit: {app.toolkitVersion}")
    print(f"description: {ok.description}")
    filler = ok.parent
    if filler is not None and filler.getRole() == pyatspi.ROLE_FILLER:
        for text in labels_of(filler):
            print(f"label: {text}")


if __name__ == "__main__":
    main(*sys.argv[1:3])
