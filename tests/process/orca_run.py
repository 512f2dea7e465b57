"""Runs Debian's Orca with every debug line written at once to the file
named by the first argument, so that what Orca speaks can be read while it
runs; Orca 43 and Orca 48 alike write each utterance there. Once Orca's
event loop runs, the line LISTENING follows, whatever Orca's own lines say.
Orca's own check for another Orca of the same user is left out: each test
gives its Orca a session bus and an accessibility bus of its own, so two of
them at the same time do not meet."""

import sys

from gi.repository import GLib
from orca import debug

LISTENING = "orca_run: Orca's event loop runs"

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = ["orca"] + sys.argv[2:]

launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
with open("/usr/bin/orca") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), launcher)
launcher["otherOrcas"] = lambda: []


def tell_listening():
    debug.debugFile.write(LISTENING + "\n")
    return GLib.SOURCE_REMOVE


GLib.idle_add(tell_listening, priority=GLib.PRIORITY_LOW)
sys.exit(launcher["main"]())
