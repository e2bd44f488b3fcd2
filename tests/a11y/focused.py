#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Waits until the program's focused object, as a screen reader finds it over the accessibility
bus, has the name given (and the role, when one is given), and prints its role and name. A check
beside a screen reader presses its next key only once the focus has settled where a player would
hear it settle, as a player does. Usage: focused.py NAME [SECONDS [ROLE]]. Exits 1, printing what
has the focus, when it does not settle."""
import sys
import time

import pyatspi

name = sys.argv[1]
until = time.monotonic() + (float(sys.argv[2]) if len(sys.argv) > 2 else 20)
role = sys.argv[3] if len(sys.argv) > 3 else None


def focused(node, depth=0):
    """The focused, showing object under node, or None."""
    try:
        states = node.getState()
        if states.contains(pyatspi.STATE_FOCUSED) and node.getRole() != pyatspi.ROLE_FRAME:
            return node
        if depth > 12 or (depth > 1 and not states.contains(pyatspi.STATE_SHOWING)):
            return None
        for i in range(node.childCount):
            found = focused(node.getChildAtIndex(i), depth + 1)
            if found:
                return found
    except Exception:
        # An object that went away while it was read: the next poll reads the tree again.
        return None
    return None


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app and app.name == "vandrel":
            return app
    return None


last = "nothing"
while True:
    app = program()
    found = focused(app) if app else None
    if found:
        last = f"{found.getRoleName()} {found.name!r}"
        if found.name == name and role in (None, found.getRoleName()):
            print(last)
            sys.exit(0)
    if time.monotonic() > until:
        print(f"the focus did not settle on {name!r}: {last}")
        sys.exit(1)
    time.sleep(0.2)
