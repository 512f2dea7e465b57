"""Takes the whole quiz by keyboard while Orca runs, and checks what Orca
speaks at each moment. Arguments: Orca's debug log, the program's PID, and
the file to write the transcript to."""

import re
import subprocess
import sys
import time

LOG, PROGRAM_PID, TRANSCRIPT = sys.argv[1], int(sys.argv[2]), sys.argv[3]
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?(?: ?\{.*\}| ?ACSS.*)?$")


def spoken():
    """Everything Orca has spoken so far, one utterance an item."""
    with open(LOG, errors="replace") as log:
        return [m.group(1) for m in map(UTTERANCE.search, log) if m]


def press(*keys):
    for key in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        time.sleep(0.25)


def explore(keys):
    start = len(spoken())
    for key in keys.split():
        mark = len(spoken())
        press(key)
        time.sleep(1.5)
        print(f"--- {key}")
        for line in spoken()[mark:]:
            print("   ", line)


if __name__ == "__main__":
    import os
    time.sleep(3)
    print("--- start")
    for line in spoken():
        print("   ", line)
    explore(os.environ.get("ORCA_EXPLORE", ""))
    import shutil
    shutil.copy(LOG, "/tmp/h9/orca.log")
