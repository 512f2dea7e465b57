"""The platform quirks the program under test was built with: the
platform_quirks.py that CMake writes from cmake/PlatformQuirks.cmake into
the build's quirks/ folder. Found by PLATFORM_QUIRKS (that folder), else
beside the program the test runs (PROGRAM, the build's src/app/vorlance).
An installed program (the Debian package's autopkgtest) has no such folder
beside it: QUIRKS is then None, unless PLATFORM_QUIRKS names one."""

import importlib.util
import os
import sys

FOLDER = os.environ.get("PLATFORM_QUIRKS") or os.path.join(
    os.path.dirname(os.path.abspath(os.environ["PROGRAM"])), "..", "..", "quirks")
_TABLE = os.path.join(FOLDER, "platform_quirks.py")
if os.path.exists(_TABLE) or os.environ.get("PLATFORM_QUIRKS"):
    _spec = importlib.util.spec_from_file_location("platform_quirks", _TABLE)
    QUIRKS = importlib.util.module_from_spec(_spec)
    _spec.loader.exec_module(QUIRKS)
else:
    QUIRKS = None


def required():
    """The quirks, for a walk whose texts depend on them; fails without."""
    if QUIRKS is None:
        raise SystemExit(f"no table of platform quirks at {_TABLE}: set PLATFORM_QUIRKS to the build's quirks/")
    return QUIRKS


def check_orca_runs_as_built(orca_48_runs):
    """Fails unless the Orca that runs is the one the program was built for:
    the walk's texts follow the Orca that runs, the program's switches the
    Orca it was built for (VORLANCE_ORCA_VERSION). An installed program
    without its table is taken as built for the Orca its release pairs with
    the Qt (the table's default), which is not checked."""
    if QUIRKS is None:
        print(f"built_quirks: no table at {_TABLE}; which Orca the program was built for is not checked",
              file=sys.stderr)
        return
    if orca_48_runs != (QUIRKS.ORCA_VERSION >= 48):
        raise SystemExit(f"the program was built for Orca {QUIRKS.ORCA_VERSION}, but "
                         f"{'Orca 48 or later' if orca_48_runs else 'an Orca before 48'} runs")
