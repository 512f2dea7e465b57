"""The end of a walk through the quiz: the program's process, once its last
key has pressed Close."""

import os
import sys
import time


def wait_for_end(pid, seconds=10):
    """Waits at most seconds for the process to be gone or a zombie."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and os.path.exists(f"/proc/{pid}") and \
            open(f"/proc/{pid}/stat").read().split()[2] != "Z":
        time.sleep(0.1)


def end_walk(failures, press_close, pid):
    """Presses Close, waits for the program's end, prints each failure of
    the walk and returns its exit status."""
    press_close()
    wait_for_end(pid)
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0
