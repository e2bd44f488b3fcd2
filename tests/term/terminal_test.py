#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the terminal edition in a real pseudo-terminal, 80 columns wide: the run starts at once,
a command typed at the entry line is answered, the review opens with Up and reads with the arrow
keys (Ctrl+Right by words), Escape leaves it; Ctrl+D, SIGTERM and the game's own ending each end the program as Exit
does (ram.dat written, the terminal's mode restored); a narrow terminal and a pipe are refused
with a message. Usage: terminal_test.py RUN_FOLDER WORK_FOLDER."""
import fcntl
import os
import pty
import select
import shutil
import signal
import struct
import subprocess
import sys
import termios
import time

run, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
program = os.path.join(run, "vandrel-term")
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what)
        if "s" in globals():
            print("what the terminal showed:\n" + s.text())


class session:
    """vandrel-term on a fresh pseudo-terminal, in a play folder of its own."""

    def __init__(self, name, columns=80, args=()):
        self.folder = os.path.join(work, name)
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        for f in os.listdir(run):
            if f == "sounds.dat" or f.endswith((".ebt", ".eky")):
                shutil.copy(os.path.join(run, f), self.folder)
        self.master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, columns, 0, 0))
        self.before = termios.tcgetattr(slave)
        self.slave = slave
        self.output = b""
        # Where the next pattern is looked for: just after the last one found.
        self.mark = 0
        self.process = subprocess.Popen(
            [program, "--speech", "none", "--no-sound", "--fast",
             "--settings", os.path.join(self.folder, "vandrel.ini"), *args],
            cwd=self.folder, stdin=slave, stdout=slave, stderr=subprocess.PIPE, start_new_session=True)

    def text(self):
        return self.output.decode("utf-8", "replace")

    def read(self, seconds=0.2):
        end = time.time() + seconds
        while time.time() < end:
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if ready:
                try:
                    self.output += os.read(self.master, 65536)
                except OSError:
                    return

    def until(self, pattern, seconds=30):
        """Reads until pattern (text) has come after the last pattern found."""
        wanted = pattern.encode()
        end = time.time() + seconds
        while True:
            found = self.output.find(wanted, self.mark)
            if found >= 0:
                self.mark = found + len(wanted)
                return True
            if time.time() > end or self.process.poll() is not None:
                self.read(0.2)
                found = self.output.find(wanted, self.mark)
                if found >= 0:
                    self.mark = found + len(wanted)
                return found >= 0
            self.read(0.1)

    def type(self, keys):
        os.write(self.master, keys.encode() if isinstance(keys, str) else keys)

    def ended(self, seconds=30):
        try:
            status = self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            return None
        self.read(0.2)
        return status

    def restored(self):
        now = termios.tcgetattr(self.slave)
        return now[3] & (termios.ECHO | termios.ICANON) == self.before[3] & (termios.ECHO | termios.ICANON)

    def ram(self):
        return os.path.exists(os.path.join(self.folder, "ram.dat"))


# A command, the review, and Ctrl+D.
s = session("play")
check(s.until("chceš instrukce?"), "the run did not start at once")
s.type("n")
check(s.until("stojíš v lese. je zde skála."), "no first room after the key")
check(s.until("Vlož data: "), "no entry line")
s.type("vezmi dopis")
check(s.until("Vlož data: vezmi dopis"), "the typed command is not shown on the entry line")
s.type("\r")
check(s.until("nelze vzít tento dopis."), "the command was not answered")
check(s.until("Vlož data: "), "no entry line after the answer")
s.type("\x1b[A")
check(s.until("textová hra"), "Up did not open the review on the screen's first line")
s.type("\x1b[1;5C")
check(s.until("textová hra\r\x1b[8C"), "Ctrl+Right did not move the review's cursor to the next word")
s.type("\x1b[B")
check(s.until("kvelt1"), "Down did not read the review's next line")
s.type("\x1b")
check(s.until("Vlož data: "), "Escape did not go back to the entry")
s.type("\x04")
check(s.ended() == 0, "Ctrl+D did not end the program")
check(s.ram(), "Ctrl+D did not write ram.dat")
check(s.restored(), "the terminal's mode was not restored after Ctrl+D")

# Ctrl+B is no braille keyboard here (a terminal tells of no key releases): the game takes it as
# a key. Then SIGTERM while the run waits.
s = session("term")
check(s.until("chceš instrukce?"), "the second run did not start")
s.type("\x02")
check(s.until("hra se hraje pomocí příkazů"), "Ctrl+B did not reach the game as a key")
s.process.send_signal(signal.SIGTERM)
check(s.ended() == 0, "SIGTERM did not end the program as Exit does")
check(s.ram(), "SIGTERM did not write ram.dat")
check(s.restored(), "the terminal's mode was not restored after SIGTERM")

# The game's own ending: a death, then no replay, no list, no exit question answered yes.
s = session("ending")
check(s.until("chceš instrukce?"), "the third run did not start")
s.type("n")
check(s.until("Vlož data: "), "no entry line in the third run")
for answer in ["v", "n", "n", "ne"]:
    s.type(answer + "\r")
    s.read(1)
check(s.ended(60) == 0, "the game's ending did not end the program")
check(s.ram(), "the game's ending did not write ram.dat")
check(s.restored(), "the terminal's mode was not restored after the game's ending")

# A terminal too narrow, and no terminal at all.
s = session("narrow", columns=60)
check(s.ended() == 2, "a narrow terminal was not refused")
check(b"80" in s.process.stderr.read(), "the narrow terminal's message does not say what is needed")
piped = subprocess.run([program, "--speech", "none"], stdin=subprocess.PIPE, capture_output=True, cwd=work)
check(piped.returncode == 2 and b"terminal" in piped.stderr, "a pipe for standard input was not refused")

sys.exit(1 if failures else 0)
