"""The end of a walk through the quiz: the program's process, once its last
key has pressed Close."""

import os
import time


def wait_for_end(pid, seconds=10):
    """Waits at most seconds for the process to be gone or a zombie."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and os.path.exists(f"/proc/{pid}") and \
            open(f"/proc/{pid}/stat").read().split()[2] != "Z":
        time.sleep(0.1)
