#!/usr/bin/env python3
# Watches the X server for the top-level window of the given title (the first
# so named, or with --viewable the first such window on screen), from
# its creation, before it is mapped, and prints the client area's place on the root
# ("X,Y") each time it changes while the window is viewable. The first line
# is "unmapped" when the window was found before it was mapped. Says
# "watching" on stderr once it hears of every new window. Polls every 2 ms,
# through Xlib, until killed.
# Usage: window_places.py TITLE [--viewable]
import ctypes
import ctypes.util
import sys
import time

xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
Window = ctypes.c_ulong


class Attributes(ctypes.Structure):
    # XWindowAttributes, up to map_state; the rest is room for the remainder.
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", Window), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("rest", ctypes.c_char * 64)]


IS_VIEWABLE = 2
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XDefaultRootWindow.restype = Window
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Attributes)]
xlib.XTranslateCoordinates.argtypes = [ctypes.c_void_p, Window, Window, ctypes.c_int, ctypes.c_int,
                                       ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                       ctypes.POINTER(Window)]
xlib.XSetErrorHandler.argtypes = [ctypes.c_void_p]
# A window that goes while it is read is not an error here.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, event: 0)
xlib.XSetErrorHandler(ctypes.cast(ERROR_HANDLER, ctypes.c_void_p))


def named(display, window, title):
    name = ctypes.c_char_p()
    if not xlib.XFetchName(display, window, ctypes.byref(name)) or not name.value:
        return False
    return name.value.decode(errors="replace") == title


CREATE_NOTIFY, MAP_NOTIFY, PROPERTY_NOTIFY = 16, 19, 28
SUBSTRUCTURE_NOTIFY_MASK, STRUCTURE_NOTIFY_MASK, PROPERTY_CHANGE_MASK = 1 << 19, 1 << 17, 1 << 22
xlib.XSelectInput.argtypes = [ctypes.c_void_p, Window, ctypes.c_long]
xlib.XPending.argtypes = [ctypes.c_void_p]
xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]


def event_window(event):
    # XEvent: type, serial, send_event, display, then the window the event
    # reports (CreateNotify and MapNotify: the second window field).
    longs = ctypes.cast(event, ctypes.POINTER(ctypes.c_ulong))
    kind = ctypes.cast(event, ctypes.POINTER(ctypes.c_int))[0]
    return kind, (longs[4] if kind == PROPERTY_NOTIFY else longs[5])


def viewable(display, window, attributes):
    return xlib.XGetWindowAttributes(display, window, ctypes.byref(attributes)) \
        and attributes.map_state == IS_VIEWABLE


def main():
    title = sys.argv[1]
    viewable_only = sys.argv[2:3] == ["--viewable"]
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("no display")
    root = xlib.XDefaultRootWindow(display)
    # Every new top-level window, from its creation on, unmapped.
    xlib.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
    xlib.XSync(display, 0)
    print("watching", file=sys.stderr, flush=True)
    event = ctypes.create_string_buffer(192)
    candidates, mapped, window = set(), set(), None
    titled, early, order = set(), set(), []  # named title; named before their map; in the order named
    attributes, last = Attributes(), None
    x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
    while True:
        while xlib.XPending(display):
            xlib.XNextEvent(display, event)
            kind, which = event_window(event)
            if kind == CREATE_NOTIFY:
                candidates.add(which)
                xlib.XSelectInput(display, which, STRUCTURE_NOTIFY_MASK | PROPERTY_CHANGE_MASK)
            elif kind == MAP_NOTIFY:
                mapped.add(which)
            if which in candidates and which not in titled and named(display, which, title):
                titled.add(which)
                order.append(which)
                # Named before its map was reported: seen while unmapped.
                if which not in mapped:
                    early.add(which)
        # The first of them named (the program's window: mutter 48's frame
        # of it, drawn by another client, bears its title too), or with
        # --viewable the first of them on screen: Qt names its client leader,
        # never mapped, after the program, as a box may be captioned.
        if window is None:
            if viewable_only:
                window = next((w for w in order if viewable(display, w, attributes)), None)
            elif order:
                window = order[0]
            if window in early:
                print("unmapped", flush=True)
        if window is not None and viewable(display, window, attributes) \
                and xlib.XTranslateCoordinates(display, window, root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                               ctypes.byref(child)):
            place = f"{x.value},{y.value}"
            if place != last:
                print(place, flush=True)
                last = place
        time.sleep(0.002)


main()
