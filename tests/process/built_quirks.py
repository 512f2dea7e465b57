"""The platform quirks the program under test was built with: the
platform_quirks.py that CMake writes from cmake/PlatformQuirks.cmake into
the build's quirks/ folder. Found by PLATFORM_QUIRKS (that folder), else
beside the program the test runs (PROGRAM, the build's src/app/vorlance)."""

import importlib.util
import os

FOLDER = os.environ.get("PLATFORM_QUIRKS") or os.path.join(
    os.path.dirname(os.path.abspath(os.environ["PROGRAM"])), "..", "..", "quirks")
_spec = importlib.util.spec_from_file_location("platform_quirks", os.path.join(FOLDER, "platform_quirks.py"))
QUIRKS = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(QUIRKS)


def check_orca_runs_as_built(orca_48_runs):
    """Fails unless the Orca that runs is the one the program was built for:
    the walk's texts follow the Orca that runs, the program's switches the
    Orca it was built for (VORLANCE_ORCA_VERSION)."""
    if orca_48_runs != (QUIRKS.ORCA_VERSION >= 48):
        raise SystemExit(f"the program was built for Orca {QUIRKS.ORCA_VERSION}, but "
                         f"{'Orca 48 or later' if orca_48_runs else 'an Orca before 48'} runs")
