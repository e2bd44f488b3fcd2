#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the first commands of the game headless beside a real BRLTTY, whose TTY driver draws a
40-cell braille display on a pseudo-terminal, and reads what it drew: the main window's line with
its cursor, the typed entry with its caret, review lines, and a line panned with the display's
own key. Usage: brltty_test.py RUN_FOLDER WORK_FOLDER. Exits 77 (skipped) without brltty."""
import os
import pty
import re
import shutil
import subprocess
import sys
import threading
import time

run, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
if not shutil.which("brltty"):
    print("skipped: brltty is not installed")
    sys.exit(77)
shutil.rmtree(work, ignore_errors=True)
os.makedirs(os.path.join(work, "brltty"))
play = os.path.join(work, "play")
os.makedirs(play)
for name in os.listdir(run):
    if name == "sounds.dat" or name.endswith((".ebt", ".eky")):
        shutil.copy(os.path.join(run, name), play)
config = os.path.join(work, "brltty.conf")
open(config, "w").close()

# The display: BRLTTY's TTY driver on a pseudo-terminal, no screen driver, BrlAPI on a TCP port
# of the loopback, open to any client.
master, slave = pty.openpty()
brltty = subprocess.Popen(
    ["brltty", "-n", "-e", "-b", "tt", "-d", "serial:" + os.ttyname(slave), "-B", "lines=1,columns=40",
     "-x", "no", "-A", "auth=none,host=127.0.0.1:0", "-f", config,
     "-W", os.path.join(work, "brltty"), "-U", os.path.join(work, "brltty")],
    stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "brltty.log"), "w"))

drawn = bytearray()
lock = threading.Lock()


def read():
    while True:
        try:
            data = os.read(master, 4096)
        except OSError:
            return
        if not data:
            return
        with lock:
            drawn.extend(data)


threading.Thread(target=read, daemon=True).start()
# Each drawing: the text line, then the braille line below it. Dots 7 and 8 mark the cursor, but
# some letters (ě) have them too: a drawing gives every cell that holds both.
frame = re.compile(r"\x1b\[H(?:\x1b\[J)?([^\r\x1b]*)\r?\x1b\[1B([\u2800-\u28ff]*)")


def frames():
    with lock:
        text = drawn.decode("utf-8", "replace")
    out = []
    for shown, cells in frame.findall(text):
        item = (shown, tuple(i for i, c in enumerate(cells) if (ord(c) - 0x2800) & 0xC0 == 0xC0))
        if not out or out[-1] != item:
            out.append(item)
    return out


def waitfor(shown, cursor, seconds=30):
    """Waits until the text has been drawn, with the cursor on the given cell (-1: anywhere)."""
    until = time.time() + seconds
    while time.time() < until:
        if any(t == shown and (cursor < 0 or cursor in cells) for t, cells in frames()):
            return True
        time.sleep(0.1)
    return False


def fail(why):
    print("FAILED:", why)
    print("drawn:", frames())
    sys.exit(1)


failures = 0
try:
    if not waitfor("BRLTTY 6.5", -1, 20) and not frames():
        fail("BRLTTY drew nothing")
    script = "\n".join(
        ["idle 3000", "key n", "dialog", "press v", "press e", "idle 3000", "press Up",
         "press Down", "press Down", "press Down", "idle 8000",
         "press Down", "press Down", "press Down", "press Down", "idle 3000", "press Escape", "idle 500"])
    open(os.path.join(play, "script.txt"), "w").write(script + "\n")
    # The program takes its tty from the window path, as BrlAPI clients of a desktop do; BRLTTY,
    # with no screen of its own, shows the client of tty 1.
    env = dict(os.environ, BRLAPI_HOST="127.0.0.1:0", WINDOWPATH="1", XDG_VTNR="1", ALSOFT_DRIVERS="null")
    game = subprocess.Popen([os.path.join(run, "vandrel"), "--script", "script.txt", "--fast",
                             "--settings", "vandrel.ini"], cwd=play, env=env, stderr=open(os.path.join(work, "vandrel.err"), "w"))
    checks = [
        ("the main window's line, the cursor after it", "chceš instrukce?", 16),
        ("the entry being typed, the caret after it", "ve", 2),
        ("a review line, its first 40 columns", "hra se hraje pomocí příkazů, které mají", 0),
    ]
    for what, shown, cursor in checks:
        if not waitfor(shown, cursor):
            fail(what)
    # The display's own key pans to the line's other 40 columns (the TTY driver's right arrow).
    os.write(master, b"\x1bOC")
    if not waitfor("jedno nebo dvě slova. když napíšeš slovn", -1, 10):
        fail("panning right across the 80-column line")
    if not waitfor("stojíš v lese. je zde skála.", 0):
        fail("the first room's line in the review")
    status = game.wait(timeout=60)
    # The script ends while the game waits for its command.
    if status != 1:
        fail("vandrel ended with status %d" % status)
    print("drawn:", frames())
    print("ok: 5 lines drawn as expected")
finally:
    brltty.terminate()
    brltty.wait(timeout=10)
