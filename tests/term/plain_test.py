#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The terminal edition's plain line mode. Over a pipe it plays a walkthrough to the game's end with
the same trace, so the same answers, as the script driver; on a terminal with TERM=dumb it writes
no control sequence, takes a question's answer from the first character of a line and an entry
from a line; in the C locale its Czech comes out without accents. Usage: plain_test.py RUN_FOLDER
WORK_FOLDER WALKSCRIPT."""
import os
import pty
import select
import shutil
import subprocess
import sys
import time

run, work, walkscript = (os.path.abspath(a) for a in sys.argv[1:4])
program = os.path.join(run, "vandrel-term")
failures = []


def check(ok, what, shown=b""):
    if not ok:
        failures.append(what)
        print("FAILED: " + what)
        if shown:
            print("the output:\n" + shown.decode("utf-8", "replace")[-3000:])


def folder(name):
    path = os.path.join(work, name)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    for f in os.listdir(run):
        if f == "sounds.dat" or f.endswith((".ebt", ".eky")):
            shutil.copy(os.path.join(run, f), path)
    return path


def options(path):
    return ["--speech", "none", "--screen-reader", "none", "--no-sound", "--fast",
            "--trace", os.path.join(path, "trace.json"), "--settings", os.path.join(path, "vandrel.ini")]


def trace(path):
    with open(os.path.join(path, "trace.json"), encoding="utf-8") as f:
        return f.read().splitlines()


# A walkthrough to the end, as a script and as lines over a pipe: a key is a line's first character.
script = subprocess.run([walkscript, "won"], capture_output=True, text=True, check=True).stdout
answers = []
for action in script.splitlines():
    word, _, rest = action.partition(" ")
    check(word in ("type", "key") and (word == "type" or len(rest) == 1), "an action a pipe cannot give: " + action)
    answers.append(rest)
scripted = folder("scripted")
with open(os.path.join(scripted, "won.script"), "w", encoding="utf-8") as f:
    f.write(script)
driver = subprocess.run([program, "--script", "won.script", *options(scripted)], cwd=scripted, capture_output=True)
piped = folder("piped")
played = subprocess.run([program, *options(piped)], cwd=piped, input=("\n".join(answers) + "\n").encode(),
                        capture_output=True, timeout=300)
check(driver.returncode == 0 and played.returncode == 0,
      "exit statuses %d (script) and %d (pipe)" % (driver.returncode, played.returncode), played.stderr)
a, b = trace(scripted), trace(piped)
check(len(a) > 100 and a == b, "the pipe's trace differs from the script driver's: %d and %d events, first "
      "difference at %s" % (len(a), len(b), next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))))
out = played.stdout
check(b"\x1b" not in out and b"\r" not in out, "control characters over a pipe", out)
check(b" \n" not in out, "blanks at the ends of lines", out)
check("Vlož data: vezmi mřížku\n".encode() in out, "an entry's answer is not written after its prompt", out)
check("chceš instrukce?\nn\n".encode() in out, "a key's answer is not written after its question", out)
check(os.path.exists(os.path.join(piped, "ram.dat")), "no ram.dat after the pipe's play")

# The input ends while the program waits: it ends as Exit does.
short = folder("short")
ended = subprocess.run([program, *options(short)], cwd=short, input=b"n\nvezmi dopis\n", capture_output=True, timeout=60)
check(ended.returncode == 0 and ended.stdout.endswith("Vlož data: \n".encode()),
      "the end of the input did not end the program", ended.stdout)
check(os.path.exists(os.path.join(short, "ram.dat")), "no ram.dat after the input ended")

# The C locale: no accents, nothing else lost.
latin = folder("ascii")
env = dict(os.environ, LC_ALL="C")
ascii = subprocess.run([program, *options(latin)], cwd=latin, input=b"n\n", capture_output=True, env=env, timeout=60)
check(b"stojis v lese. je zde skala." in ascii.stdout and all(c < 128 for c in ascii.stdout),
      "the C locale's output is not plain ASCII", ascii.stdout)

# TERM=dumb on a terminal (Emacs' shell): plain lines, the terminal echoing what is typed.
dumb = folder("dumb")
master, slave = pty.openpty()
process = subprocess.Popen([program, *options(dumb)], cwd=dumb, stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                           env=dict(os.environ, TERM="dumb"), start_new_session=True)
output = b""


def until(pattern, seconds=60):
    global output
    end = time.time() + seconds
    while pattern.encode() not in output and time.time() < end:
        if select.select([master], [], [], 0.1)[0]:
            try:
                output += os.read(master, 65536)
            except OSError:
                break
    return pattern.encode() in output


check(until("chceš instrukce?"), "no question on a dumb terminal", output)
os.write(master, b"nothing more\n")
check(until("Vlož data: "), "the first character of a line did not answer the question", output)
os.write(master, "vezmi dopis\n".encode())
check(until("nelze vzít tento dopis."), "a line did not answer the entry", output)
os.write(master, b"\x04")
check(process.wait(60) == 0, "Ctrl+D on the dumb terminal did not end the program")
check(b"\x1b" not in output, "a control sequence on the dumb terminal", output)
check(output.count("vezmi dopis".encode()) == 1, "the entry shown twice on the dumb terminal", output)

sys.exit(1 if failures else 0)
