"""Plays an 80-cell braille display for brltty's virtual driver (vr):
listens on the Unix socket named by the first argument, takes brltty's
connection, gives the display's width, and appends each text the display
shows, as one line, to the file named by the second argument, the moment
brltty sends it. The keys of the display, as brltty names its commands
(FWINLT pans left), are pressed by writing them, one a line, to the named
pipe given as the third argument. Ends when brltty closes the connection.

brltty writes each change of the display as a line `Visual "<text>"` (the
characters shown, backslash-escaped) beside its dots."""

import os
import re
import socket
import sys
import threading

SOCKET, SHOWN, KEYS = sys.argv[1], sys.argv[2], sys.argv[3]
CELLS = 80


def shown_text(line):
    """The text of a Visual line, or None for any other line."""
    prefix = 'Visual "'
    if not (line.startswith(prefix) and line.endswith('"')):
        return None
    escaped = re.compile(r'\\(\\|"|[Xx][0-9A-Fa-f]{2})')
    text = escaped.sub(lambda m: m.group(1) if len(m.group(1)) == 1 else chr(int(m.group(1)[1:], 16)),
                       line[len(prefix):-1])
    return text.rstrip()


def press_keys(connection):
    """Sends brltty each key written to the pipe, for as long as it runs."""
    while True:
        with open(KEYS) as keys:
            for key in keys:
                connection.sendall(key.strip().encode() + b"\n")


def main():
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(SOCKET)
    server.listen(1)
    connection, _ = server.accept()
    server.close()
    os.unlink(SOCKET)
    connection.sendall(f"cells {CELLS}\n".encode())
    threading.Thread(target=press_keys, args=(connection,), daemon=True).start()
    with connection, open(SHOWN, "w", buffering=1) as shown:
        for raw in connection.makefile("rb"):
            text = shown_text(raw.decode("utf-8", "replace").rstrip("\r\n"))
            if text is not None:
                shown.write(text + "\n")


if __name__ == "__main__":
    main()
