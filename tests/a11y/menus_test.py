#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the main window's menus over the accessibility bus as a screen reader reads them: every
check item and radio item carries the CHECKABLE state, with CHECKED while on, and its role as a
check or radio menu item; an item toggled through the bus says so; an item that opens a submenu is
a menu; names carry no trailing dots; key bindings carry the accelerator. A dialog's check boxes
carry CHECKABLE too. Usage: menus_test.py RUN_FOLDER WORK_FOLDER. Exits 77 (skipped) when the desktop
pieces are not installed."""
import os
import shutil
import subprocess
import sys
import time

run, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
for tool in ("Xvfb", "dbus-daemon", "/usr/libexec/at-spi-bus-launcher", "xdotool"):
    if not shutil.which(tool):
        print(f"skipped: {tool} is not installed")
        sys.exit(77)
try:
    import gi  # noqa: F401
except ImportError:
    print("skipped: python3-gi is not installed")
    sys.exit(77)

shutil.rmtree(work, ignore_errors=True)
play = os.path.join(work, "play")
os.makedirs(play)
os.makedirs(os.path.join(work, "runtime"), mode=0o700)
for name in os.listdir(run):
    if name == "sounds.dat" or name.endswith((".ebt", ".eky")):
        shutil.copy(os.path.join(run, name), play)
# Contrast on, the braille keyboard off: one check item of each state at the start.
open(os.path.join(play, "vandrel.ini"), "w").write("[view]\ncontrast=1\n[keyboard]\nbraillekeys=0\n")

children = []


def start(args, **kw):
    p = subprocess.Popen(args, **kw)
    children.append(p)
    return p


def waitfor(seconds, test, what):
    until = time.monotonic() + seconds
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > until:
            sys.exit(f"FAILED: {what}")
        time.sleep(0.1)


def stop():
    for p in reversed(children):
        p.terminate()
    for p in children:
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            p.kill()


failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED:", what)


try:
    env = dict(os.environ, XDG_RUNTIME_DIR=os.path.join(work, "runtime"), HOME=work,
               ALSOFT_DRIVERS="null", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    rfd, wfd = os.pipe()
    start(["Xvfb", "-displayfd", str(wfd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
          pass_fds=(wfd,), stderr=open(os.path.join(work, "xvfb.log"), "w"))
    os.close(wfd)
    env["DISPLAY"] = ":" + os.read(rfd, 64).decode().strip()
    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                env=env, text=True)
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ.update(env)
    # The registry connects to the bus named in the environment when first used.
    import pyatspi

    # The accessibility bus is up before the program starts, as on a desktop: a program started
    # while the bus launcher still starts up beside it could not connect to the display at times.
    pyatspi.Registry.getDesktop(0)
    start([os.path.join(run, "vandrel"), "--settings", "vandrel.ini"], cwd=play, env=env,
          stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "vandrel.err"), "w"))

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "vandrel":
                return app
        return None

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
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Vandrel Basic"],
                            env=env, capture_output=True, text=True, timeout=30).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env, timeout=30)
    subprocess.run(["xdotool", "key", "ctrl+d"], env=env, timeout=30)
    boxes = waitfor(20, lambda: {n: o for n, o in items(app, {}).items() if o.getRoleName() == "check box"},
                    "the sounds dialog's check boxes never appeared")
    for name, box in boxes.items():
        check("checkable" in states(box), f"check box {name!r} is not checkable")
finally:
    stop()

if failures:
    sys.exit(1)
print("menus read over the accessibility bus: check and radio items checkable, roles, names and key bindings")
