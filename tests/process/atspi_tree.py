"""Prints what a screen reader finds of the program on the accessibility
bus: one line per object, "role | name | states", depth-first.

    atspi_tree.py APP                  the whole tree
    atspi_tree.py APP find ROLE NAME   where the showing object of that role
                                       (as pyatspi names it: PUSH_BUTTON) and
                                       name (or text, for a control without
                                       a name) is on the screen:
                                       "X Y WIDTH HEIGHT"

Imported, it gives the other scripts find_application, find and extents."""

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


def find(node, matches):
    """The first object under node, depth-first, for which matches is true."""
    if matches(node):
        return node
    for child in node:
        if child is not None:
            found = find(child, matches)
            if found is not None:
                return found
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def extents(node):
    """Where node is on the screen: x, y, width, height."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def shown_name(node):
    """The name a screen reader reads: the accessible name, or else the text
    (a status panel has no name of its own)."""
    if node.name or "Text" not in pyatspi.listInterfaces(node):
        return node.name
    iface = node.queryText()
    return iface.getText(0, iface.characterCount)


def walk(node, out):
    states = node.getState().getStates()
    names = sorted(pyatspi.stateToString(s) for s in states
                   if s in (pyatspi.STATE_FOCUSED, pyatspi.STATE_CHECKED, pyatspi.STATE_ENABLED,
                            pyatspi.STATE_SHOWING))
    out.append(f"{node.getRoleName()} | {shown_name(node)} | {' '.join(names)}")
    for child in node:
        if child is not None:
            walk(child, out)


def main(args):
    app = find_application(args[0])
    if app is None:
        sys.exit(f"no application named {args[0]} on the accessibility bus")
    if args[1:2] == ["find"]:
        role, name = getattr(pyatspi, "ROLE_" + args[2]), args[3]
        # Every application of that name: with GTK's platform theme, GTK's
        # own bridge can put a second one of the program's on the bus. No
        # other is looked into: a window manager on the bus (xfwm4, KWin)
        # can be slow to answer for its own windows.
        found = None
        for each in pyatspi.Registry.getDesktop(0):
            if found is None and each is not None and each.name == args[0]:
                found = find(each, lambda node: node.getRole() == role and shown_name(node) == name
                             and showing(node))
        if found is None:
            sys.exit(f"no showing {args[2]} named {name!r}")
        print(*extents(found))
        return
    lines = []
    walk(app, lines)
    print("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1:])
