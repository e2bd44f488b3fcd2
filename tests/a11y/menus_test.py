#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the main window's menus over the accessibility bus as a screen reader reads them: every
check item and radio item carries the CHECKABLE state, with CHECKED while on, and its role as a
check or radio menu item; an item toggled through the bus says so; an item that opens a submenu is
a menu; names carry no trailing dots; key bindings carry the accelerator. A dialog's check boxes
carry CHECKABLE too. Usage: menus_test.py RUN_FOLDER WORK_FOLDER. Exits 77 (skipped) when the desktop
pieces are not installed."""
import os
import sys

from desktopsession import application, desktop, keys, playfolder, program, skipunlessinstalled, stop, waitfor

run, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
skipunlessinstalled()
play = playfolder(run, work)
# Contrast on, the braille keyboard off: one check item of each state at the start.
open(os.path.join(play, "vandrel.ini"), "w").write("[view]\ncontrast=1\n[keyboard]\nbraillekeys=0\n")

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED:", what)


try:
    env = desktop(work)
    import pyatspi

    program(run, play, env)

    def items(node, found):
        try:
            role = node.getRoleName()
        except Exception:
            return found
        if "menu" in role or role == "check box":
            found[node.name] = node
        for i in range(node.childCount):
            items(node.getChildAtIndex(i), found)
        return found

    def states(node):
        return {pyatspi.stateToString(s) for s in node.getState().getStates()}

    app = waitfor(30, application, "vandrel never appeared on the accessibility bus")
    menu = waitfor(20, lambda: items(app, {}).get("Braillská klávesnice") and items(app, {}),
                   "the menu's items never appeared")
    expected = {
        "Braillská klávesnice": ("check menu item", False),
        "Používat hlas SAPI5": ("check menu item", False),
        "Vysoký kontrast": ("check menu item", True),
        "Sdílet řeč se čtečkou": ("radio menu item", True),
        "Vše čte čtečka": ("radio menu item", False),
        "Mluvit jako bez čtečky": ("radio menu item", False),
    }
    for name, (role, on) in expected.items():
        item = menu.get(name)
        check(item is not None, f"no item {name!r}")
        if item is None:
            continue
        check(item.getRoleName() == role, f"{name!r} is a {item.getRoleName()}, not a {role}")
        s = states(item)
        check("checkable" in s, f"{name!r} is not checkable: {sorted(s)}")
        check(("checked" in s) == on, f"{name!r} {'is not' if on else 'is'} checked: {sorted(s)}")
    # Commands stay plain menu items, read with their accelerators; an item that opens a dialog is
    # named without the dots that show it; an item that opens a submenu is a menu.
    check(menu["Spustit"].getRoleName() == "menu item", "Start is no plain menu item")
    check("checkable" not in states(menu["Spustit"]), "Start is checkable")
    for name, accelerator in (("Spustit", "<Control>s"), ("Braillská klávesnice", "<Control>b"),
                              ("Zvuky", "<Control>d")):
        binding = menu[name].queryAction().getKeyBinding(0) if name in menu else ""
        check(binding.endswith(";" + accelerator), f"{name!r} has the key binding {binding!r}")
    check(not any(n.endswith("...") for n in menu), f"names with dots: {[n for n in menu if n.endswith('...')]}")
    submenu = menu.get("Čtečka obrazovky")
    check(submenu is not None and submenu.getRoleName() == "menu", "the screen reader item is no submenu")

    # Toggled through the bus, as a screen reader's user may, the item reads checked.
    braille = menu["Braillská klávesnice"]
    braille.queryAction().doAction(0)
    waitfor(10, lambda: "checked" in states(braille), "the braille keyboard item never read checked")

    # The sounds dialog's check boxes.
    keys(env, "ctrl+d")
    boxes = waitfor(20, lambda: {n: o for n, o in items(app, {}).items() if o.getRoleName() == "check box"},
                    "the sounds dialog's check boxes never appeared")
    for name, box in boxes.items():
        check("checkable" in states(box), f"check box {name!r} is not checkable")
finally:
    stop()

if failures:
    sys.exit(1)
print("menus read over the accessibility bus: check and radio items checkable, roles, names and key bindings")
