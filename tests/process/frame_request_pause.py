#!/usr/bin/env python3
# Holds a stopped window manager back from answering the program's request
# for its window's frame (_NET_REQUEST_FRAME_EXTENTS) until the program can
# no longer have the answer in time for nothing: the window manager, stopped
# with SIGSTOP by the caller, is resumed with SIGCONT once the program has
# asked and then either mapped its window placed by its centre (its hints
# given the centre gravity: it did not wait for the answer) or had a moment
# (MOMENT_MS) to map it. Says "watching" on stderr once it hears every
# request, "asked" and then "resumed after the map" or "resumed after a
# moment" on stdout. Gives up, resuming the window manager, after 10 s.
# Usage: frame_request_pause.py WM_PID
import ctypes
import ctypes.util
import os
import signal
import sys
import time

MOMENT_MS = 150  # well within the time the program waits for the answer
xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
Window, Atom = ctypes.c_ulong, ctypes.c_ulong
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XDefaultRootWindow.restype = Window
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XInternAtom.restype = Atom
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XSelectInput.argtypes = [ctypes.c_void_p, Window, ctypes.c_long]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XPending.argtypes = [ctypes.c_void_p]
xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
xlib.XGetWindowProperty.argtypes = [ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int,
                                    Atom, ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int),
                                    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.POINTER(ctypes.c_long))]
xlib.XFree.argtypes = [ctypes.c_void_p]
xlib.XSetErrorHandler.argtypes = [ctypes.c_void_p]
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, event: 0)
xlib.XSetErrorHandler(ctypes.cast(ERROR_HANDLER, ctypes.c_void_p))

CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
WM_NORMAL_HINTS, WM_SIZE_HINTS = 40, 41
GRAVITY_GIVEN, CENTER_GRAVITY = 1 << 9, 5


def placed_by_centre(display, window):
    # WM_NORMAL_HINTS: flags, then 17 fields, the last the gravity.
    kind, form, count, rest = Atom(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
    data = ctypes.POINTER(ctypes.c_long)()
    if xlib.XGetWindowProperty(display, window, WM_NORMAL_HINTS, 0, 18, 0, WM_SIZE_HINTS, ctypes.byref(kind),
                               ctypes.byref(form), ctypes.byref(count), ctypes.byref(rest),
                               ctypes.byref(data)) != 0 or not data:
        return False
    centred = count.value == 18 and data[0] & GRAVITY_GIVEN and data[17] == CENTER_GRAVITY
    xlib.XFree(data)
    return bool(centred)


def main():
    wm = int(sys.argv[1])
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("no display")
    root = xlib.XDefaultRootWindow(display)
    request = xlib.XInternAtom(display, b"_NET_REQUEST_FRAME_EXTENTS", 0)
    # The request is sent to the root for its substructure: every client
    # that listens there hears it, as the window manager does.
    xlib.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
    xlib.XSync(display, 0)
    print("watching", file=sys.stderr, flush=True)
    event = ctypes.create_string_buffer(192)
    longs = ctypes.cast(event, ctypes.POINTER(ctypes.c_ulong))
    asked, window, how = None, None, "resumed after 10 s: no request heard"
    end = time.monotonic() + 10
    while time.monotonic() < end:
        while xlib.XPending(display):
            xlib.XNextEvent(display, event)
            # XClientMessageEvent: type, serial, send_event, display, window, message_type.
            if ctypes.cast(event, ctypes.POINTER(ctypes.c_int))[0] == CLIENT_MESSAGE and longs[5] == request:
                asked, window = time.monotonic(), longs[4]
        if asked is not None:
            if placed_by_centre(display, window):
                how = "resumed after the map"
                break
            if time.monotonic() - asked > MOMENT_MS / 1000:
                how = "resumed after a moment"
                break
        time.sleep(0.002)
    if asked is not None:
        print("asked", flush=True)
    os.kill(wm, signal.SIGCONT)
    print(how, flush=True)


main()
