#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the terminal edition in a real pseudo-terminal, read through a terminal emulator: the run
starts at once, a one-key answer stays after its question, a command typed at the entry line is
answered, a long entry is edited in place over two rows, the review opens with Up and reads with
the arrow keys (Ctrl+Right by words), Escape or Enter leaves it with no prompt left behind; lines
end in CR LF, blank lines are empty; Ctrl+D, SIGTERM and the game's own ending each end the
program as Exit does (ram.dat written, the terminal's mode restored); a narrow terminal breaks
lines between words and says so, and a resize draws the screen again at the new width.
Usage: terminal_test.py RUN_FOLDER WORK_FOLDER."""
import fcntl
import os
import pty
import pyte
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
            print("what the terminal showed:\n" + "\n".join(s.rows()) + "\ncursor at %d, %d" % s.cursor())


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
        self.screen = pyte.Screen(columns, 24)
        self.stream = pyte.ByteStream(self.screen)
        self.process = subprocess.Popen(
            [program, "--speech", "none", "--screen-reader", "none", "--no-sound", "--fast",
             "--settings", os.path.join(self.folder, "vandrel.ini"), *args],
            cwd=self.folder, stdin=slave, stdout=slave, stderr=subprocess.PIPE, start_new_session=True,
            env=dict(os.environ, TERM="xterm"))

    def text(self):
        return self.output.decode("utf-8", "replace")

    def rows(self):
        """The emulated terminal's rows, without their trailing blanks."""
        return [row.rstrip() for row in self.screen.display]

    def cursor(self):
        return self.screen.cursor.y, self.screen.cursor.x

    def resize(self, columns):
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, columns, 0, 0))
        self.screen.resize(24, columns)
        self.process.send_signal(signal.SIGWINCH)

    def read(self, seconds=0.2):
        end = time.time() + seconds
        while time.time() < end:
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if ready:
                try:
                    got = os.read(self.master, 65536)
                except OSError:
                    return
                self.output += got
                self.stream.feed(got)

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

    def shows(self, condition, seconds=30):
        """Reads until condition() holds of the emulated terminal, or the time is up."""
        end = time.time() + seconds
        while not condition():
            if time.time() > end or self.process.poll() is not None:
                self.read(0.2)
                return condition()
            self.read(0.1)
        return True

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


# A one-key answer, a command, a long entry, the review, and Ctrl+D.
s = session("play")
check(s.until("chceš instrukce?"), "the run did not start at once")
s.type("n")
check(s.until("stojíš v lese. je zde skála."), "no first room after the key")
check(s.until("Vlož data: "), "no entry line")
check(s.shows(lambda: s.cursor() == (12, 11)), "the cursor is not at the entry")
rows = s.rows()
check("n" in rows and rows[rows.index("n") - 1] == "chceš instrukce?", "the key's answer is not shown after its question")
check(all(" slovn" not in r or "slovník" in r for r in rows), "a word cut in two at the terminal's edge")
s.type("vezmi dopis")
check(s.until("vezmi dopis") and "Vlož data: vezmi dopis" in s.rows(), "the typed command is not shown on the entry line")
s.type("\r")
check(s.until("nelze vzít tento dopis."), "the command was not answered")
check(s.until("Vlož data: "), "no entry line after the answer")
check(s.shows(lambda: s.cursor() == (15, 11)), "the cursor is not at the new entry")
check(b"\r\r\n" not in s.output and b"\r\n \r\n" not in s.output, "lines end in CR CR LF or blank lines hold a blank")
for c in "abcdefghij" * 9:
    s.type(c)
long = "Vlož data: " + "abcdefghij" * 9
check(s.shows(lambda: s.rows()[15:17] == [long[:80], long[80:]] and s.cursor() == (16, len(long) - 80)),
      "the long entry is not on two rows with the cursor at its caret")
check(sum(r.startswith("Vlož data:") for r in s.rows()) == 2, "the long entry left copies of its prompt")
s.type("\x1b[A")
check(s.shows(lambda: s.rows()[17] == "textová hra" and s.cursor() == (17, 0)), "Up did not open the review on the screen's first line")
s.type("\x1b[1;5C")
check(s.shows(lambda: s.cursor() == (17, 8)), "Ctrl+Right did not move the review's cursor to the next word")
s.type("\x1b[F")
check(s.shows(lambda: s.cursor() == (17, len("textová hra"))), "End did not put the cursor at the end of the line's text")
s.type("\x1b[B")
check(s.shows(lambda: s.rows()[17] == "kvelt1"), "Down did not read the review's next line")
s.type("\x1b")
check(s.shows(lambda: s.rows()[17] == "" and s.cursor() == (16, len(long) - 80)),
      "Escape did not go back to the entry's caret, leaving nothing behind")
s.type("\x1b[A")
check(s.shows(lambda: s.rows()[17] == "textová hra"), "Up did not open the review again")
# Enter, and a key typed with it: the key goes to the entry that the review gives back to.
s.type("\rz")
check(s.shows(lambda: s.rows()[17] == "" and s.rows()[16] == long[80:] + "z" and s.cursor() == (16, len(long) - 79)),
      "Enter did not leave the review, or the key typed with it was lost")
check(sum(r.startswith("Vlož data:") for r in s.rows()) == 2, "leaving the review left a prompt behind")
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

# A narrow terminal: lines broken between words at its width, and said; a resize to 80 columns and
# back to 60 draws the screen again, with no row left over from before.
s = session("narrow", columns=60)
check(s.until("60 sloupců"), "the narrow terminal was not said")
check(s.until("chceš instrukce?"), "the narrow terminal did not play")
s.type("n")
check(s.until("Vlož data: "), "no entry line in the narrow terminal")
check(s.shows(lambda: s.rows()[s.cursor()[0]] == "Vlož data:"), "the cursor is not on the narrow terminal's entry")
words = " ".join(s.rows()).split()
check("slovník," in words and "vezmeš," in words, "words cut in two in the narrow terminal")
check(all(len(r) <= 60 for r in s.rows()), "a row wider than the terminal")
s.type("vezmi")
check(s.shows(lambda: s.rows()[s.cursor()[0]] == "Vlož data: vezmi"), "the narrow terminal's entry does not show the text")
s.resize(80)
check(s.shows(lambda: "hra se hraje pomocí příkazů, které mají jedno nebo dvě slova. když napíšeš" in s.rows()
              and s.rows()[s.cursor()[0]] == "Vlož data: vezmi"), "the resize to 80 columns did not draw the screen again")
check(sum(r.startswith("Vlož data:") for r in s.rows()) == 1, "the resize to 80 columns left rows behind")
s.resize(60)
check(s.until("60 sloupců"), "the narrowing was not said")
check(s.shows(lambda: s.rows()[s.cursor()[0]] == "Vlož data: vezmi" and s.cursor()[1] == 16),
      "the resize to 60 columns did not draw the entry again")
check(sum(r.startswith("Vlož data:") for r in s.rows()) == 1 and all(len(r) <= 60 for r in s.rows()),
      "the resize to 60 columns left rows behind")
s.type("\x04")
check(s.ended() == 0, "Ctrl+D did not end the program in the narrow terminal")

sys.exit(1 if failures else 0)
