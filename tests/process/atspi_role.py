"""Prints the name the accessibility bus gives a role, named as pyatspi
names it (PUSH_BUTTON): a screen reader finds the role by its number, and
its name is the library's, which changes between releases (AT-SPI 2.46
calls a push button "push button", 2.56 "button")."""

import sys

import pyatspi

print(pyatspi.Atspi.role_get_name(getattr(pyatspi, "ROLE_" + sys.argv[1])))
