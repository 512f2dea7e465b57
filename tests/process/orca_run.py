"""Runs Debian's Orca with every debug line written at once to the file
named by the first argument, so that what Orca speaks can be read while it
runs. Orca's own check for another Orca of the same user is left out: each
test gives its Orca a session bus and an accessibility bus of its own, so
two of them at the same time do not meet."""

import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = ["orca"] + sys.argv[2:]

launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
with open("/usr/bin/orca") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), launcher)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
