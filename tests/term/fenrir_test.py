#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The terminal edition beside the console screen reader Fenrir, in its emulated-terminal mode with
a settings file of the test's own, its speech going to a log through its generic speech command:
the program notices Fenrir, says once that its own voice is quiet, and speaks nothing itself;
the first room, a command, a long entry and the review are each heard once, key by key, and the
review is left with Enter, which Fenrir lets through. With --echo-off, Fenrir's typing echo is off,
as Debian sets it: the program says so, and its voice says the typed characters, each once, and
nothing else. Usage: fenrir_test.py RUN_FOLDER WORK_FOLDER [--echo-off]."""
import fcntl
import json
import os
import pty
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import termios
import time

run, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
echo = "--echo-off" not in sys.argv[3:]
if not shutil.which("fenrir"):
    print("skipped: fenrir is not installed")
    sys.exit(77)
failures = []
shutil.rmtree(work, ignore_errors=True)
play = os.path.join(work, "play")
os.makedirs(play)
for f in os.listdir(run):
    if f == "sounds.dat" or f.endswith((".ebt", ".eky")):
        shutil.copy(os.path.join(run, f), play)
log = os.path.join(work, "speech.log")
trace = os.path.join(work, "trace.json")

say = os.path.join(work, "say.sh")
with open(say, "w") as f:
    f.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % log)
shell = os.path.join(work, "play.sh")
with open(shell, "w") as f:
    f.write('#!/bin/sh\ncd "%s" && exec "%s" --speech none --no-sound --fast --trace "%s" --settings vandrel.ini\n'
            % (play, os.path.join(run, "vandrel-term"), trace))
os.chmod(say, 0o755)
os.chmod(shell, 0o755)

# Fenrir's own settings with the typed characters read or not, the sounds off, no remote socket, speech to the log, and the game as
# the shell of its terminal.
settings = {("sound", "enabled"): "False", ("speech", "driver"): "genericDriver",
            ("speech", "genericSpeechCommand"): say + ' "fenrirText"', ("remote", "enable"): "False",
            ("general", "shell"): shell, ("promote", "enabled"): "False", ("time", "enabled"): "False",
            ("keyboard", "charEcho"): str(echo)}
section = None
lines = []
with open("/etc/fenrirscreenreader/settings/settings.conf") as f:
    for line in f.read().splitlines():
        if re.match(r"^\[\w+\]$", line):
            section = line[1:-1]
        key = line.split("=", 1)[0]
        lines.append(key + "=" + settings[(section, key)] if (section, key) in settings else line)
conf = os.path.join(work, "settings.conf")
with open(conf, "w") as f:
    f.write("\n".join(lines) + "\n")

master, slave = pty.openpty()
fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
fenrir = subprocess.Popen(["fenrir", "-e", "-s", conf], stdin=slave, stdout=slave, stderr=subprocess.DEVNULL,
                          cwd=work, start_new_session=True, env=dict(os.environ, TERM="linux"))


def spoken():
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def drain(seconds):
    if select.select([master], [], [], seconds)[0]:
        try:
            os.read(master, 65536)
        except OSError:
            pass


def heard(pattern, after, seconds=60):
    """Waits until an utterance after the first `after` ones holds pattern."""
    end = time.time() + seconds
    while time.time() < end:
        if any(pattern in u for u in spoken()[after:]):
            return True
        drain(0.1)
    return False


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what)


def events():
    try:
        with open(trace, encoding="utf-8") as f:
            return [json.loads(line) for line in f if line.endswith("\n")]
    except FileNotFoundError:
        return []


def speaks():
    return [e["text"] for e in events() if e["event"] == "speak"]


def stop():
    os.write(master, b"\x04")
    drain(1)
    try:
        fenrir.send_signal(signal.SIGTERM)
        fenrir.wait(30)
    except subprocess.TimeoutExpired:
        fenrir.kill()


def key(k, expect=None):
    """Types a key and waits until Fenrir has said what it brings (by default, the key itself)."""
    if failures:
        return
    before = len(spoken())
    os.write(master, k.encode())
    check(heard(expect if expect is not None else k, before), "Fenrir did not say %r for the key %r" % (expect or k, k))


check(heard("chceš instrukce?", 0), "Fenrir did not read the game's question")
if not echo:
    check(heard("obrazovky Fenrir: čte vše sama, jen psané znaky", 0),
          "the program did not say that its voice says the typed characters")
    key("n", "stojíš v lese")
    check(heard("Vlož data:", 0), "Fenrir did not read the entry's prompt")
    for c in "vezmi dopis":
        n = len(speaks())
        os.write(master, c.encode())
        end = time.time() + 30
        while len(speaks()) == n and time.time() < end:
            drain(0.05)
        check(len(speaks()) > n, "the program did not say the typed %r" % c)
    key("\r", "nelze vzít tento dopis.")
    words = spoken()
    stop()
    print("Fenrir said:\n" + "\n".join(words) + "\nthe program said:\n" + "\n".join(speaks()))
    check(len(speaks()) == 12, "the program said more than the 11 typed characters and Enter")
    prompt = max(i for i, u in enumerate(words) if "Vlož data" in u)
    answer = next(i for i, u in enumerate(words) if "nelze vzít" in u)
    check(not [u for u in words[prompt + 1:answer] if len(u.strip()) == 1],
          "Fenrir said typed characters too: %r" % words[prompt + 1:answer])
    check("\n".join(words).count("nelze vzít tento dopis.") == 1, "the answer was not heard once")
    sys.exit(1 if failures else 0)
check(heard("Fenrir", 0), "the program did not say that it noticed Fenrir")
key("n", "stojíš v lese")
check(heard("Vlož data:", 0), "Fenrir did not read the entry's prompt")
for c in "vezmi":
    key(c)
os.write(master, b" ")
for c in "dopis":
    key(c)
key("\r", "nelze vzít tento dopis.")
long = "abcdefghij" * 8
for c in long:
    key(c)
key("\r", "nelze provést")
key("\x1b[A", "textová hra")
key("\x1b[B", "kvelt1")
os.write(master, b"\r")
key("z")
key("\r", "jsi na západní straně lesa")
words = spoken()
stop()

print("Fenrir said:\n" + "\n".join(words))
text = "\n".join(words)
for line in ["stojíš v lese. je zde skála.", "vidíš dopis.", "nelze vzít tento dopis.", "textová hra", "kvelt1",
             "slovník, tak se dozvíš", "vezmeš, a jen tam"]:
    check(text.count(line) == 1 if line not in ("textová hra", "kvelt1") else text.count(line) == 2,
          "%r was not heard once (%d times)" % (line, text.count(line)))
check(text.count("obrazovky Fenrir") == 1, "the notice was not said once")
# The long entry: each key heard once, alone or in the row that Fenrir reads as the entry moves
# onto its second row; the prompt read again at most that once.
answer = next(i for i, u in enumerate(words) if "nelze vzít" in u)
start = next(i for i in range(answer, len(words)) if "Vlož data" in words[i])
end = next(i for i, u in enumerate(words) if "nelze provést" in u)
span = words[start + 1:end]
rows = [u for u in span if "Vlož data" in u]
check(len(rows) <= 1, "the prompt was read again while the long entry was typed: %r" % rows)
singles = "".join(u.strip() for u in span if len(u.strip()) == 1)
missing = [k for k in range(len(long)) if singles == long[:k] + long[k + 1:]]
check(singles == long or (rows and missing and rows[0].strip().endswith(long[:missing[0] + 1])),
      "the long entry's keys were not each heard once: %r" % singles)
check(not speaks(), "the program spoke beside Fenrir")
check(any(e["event"] == "input" and e["value"] == "z" for e in events()), "the command after the review did not reach the game")
sys.exit(1 if failures else 0)
