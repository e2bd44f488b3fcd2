# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for the checks that read the program over the accessibility bus as a screen
reader does: its own X display, session bus and accessibility bus, and the program started in a
play folder of its own, with the run folder's data copied in. Nothing outside the work folder is
touched; stop() ends every process started here."""
import os
import shutil
import subprocess
import sys
import time

children = []


def skipunlessinstalled():
    """Exits 77 (skipped) when the desktop pieces are not installed."""
    for tool in ("Xvfb", "dbus-daemon", "/usr/libexec/at-spi-bus-launcher", "xdotool"):
        if not shutil.which(tool):
            print(f"skipped: {tool} is not installed")
            sys.exit(77)
    try:
        import gi  # noqa: F401
    except ImportError:
        print("skipped: python3-gi is not installed")
        sys.exit(77)


def playfolder(run, work):
    """An empty work folder with a play folder holding the run folder's data."""
    shutil.rmtree(work, ignore_errors=True)
    play = os.path.join(work, "play")
    os.makedirs(play)
    os.makedirs(os.path.join(work, "runtime"), mode=0o700)
    for name in os.listdir(run):
        if name == "sounds.dat" or name.endswith((".ebt", ".eky")):
            shutil.copy(os.path.join(run, name), play)
    return play


def start(args, **kw):
    p = subprocess.Popen(args, **kw)
    children.append(p)
    return p


def stop():
    for p in reversed(children):
        p.terminate()
    for p in children:
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            p.kill()


def waitfor(seconds, test, what):
    """test()'s first true value, polled; exits failing with what after seconds."""
    until = time.monotonic() + seconds
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > until:
            sys.exit(f"FAILED: {what}")
        time.sleep(0.02)


def desktop(work):
    """Starts the display and the buses, puts them in this process's environment and returns it.
    The accessibility bus is up before the program starts, as on a desktop: a program started while
    the bus launcher still starts up beside it could not connect to the display at times."""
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
    pyatspi.Registry.getDesktop(0)
    return env


def program(run, play, env, *args):
    """Starts the program in its play folder with its settings there."""
    return start([os.path.join(run, "vandrel"), "--settings", "vandrel.ini", *args], cwd=play, env=env,
                 stdout=subprocess.DEVNULL, stderr=open(os.path.join(play, "..", "vandrel.err"), "w"))


def application():
    """The program's application object on the accessibility bus, or None."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "vandrel":
            return app
    return None


def keys(env, *names):
    """Focuses the main window and types the keys named as xdotool names them."""
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Vandrel Basic"],
                            env=env, capture_output=True, text=True, timeout=30).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env, timeout=30)
    subprocess.run(["xdotool", "key", *names], env=env, timeout=30)
