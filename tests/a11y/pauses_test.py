#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window answers a screen reader's questions while the program pauses. The rules end in a
pause of a second, in which no window message is handled (a key typed then waits for its end);
a screen reader that asks the screen for its text then must have its answer before the pause ends,
or it takes the program for hung and drops what it was reading. The trace tells when the pause
runs: its last event is the pause until the program goes on, and the next event is written before
the program handles any message. Usage: pauses_test.py RUN_FOLDER WORK_FOLDER. Exits 77 (skipped)
when the desktop pieces are not installed."""
import json
import os
import sys

from desktopsession import application, desktop, keys, playfolder, program, skipunlessinstalled, stop, waitfor

run, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
skipunlessinstalled()
play = playfolder(run, work)
trace = os.path.join(work, "trace.jsonl")


def events():
    try:
        with open(trace, encoding="utf-8") as f:
            return [json.loads(line) for line in f if line.endswith("\n")]
    except FileNotFoundError:
        return []


def printed(text):
    return any(e.get("event") == "print" and text in e.get("text", "") for e in events())


def find(node, name, depth=0):
    try:
        if node.name == name:
            return node
        for i in range(node.childCount if depth < 12 else 0):
            found = find(node.getChildAtIndex(i), name, depth + 1)
            if found:
                return found
    except Exception:
        return None
    return None


try:
    env = desktop(work)
    program(run, play, env, "--trace", trace)
    app = waitfor(30, application, "vandrel never appeared on the accessibility bus")
    screen = waitfor(20, lambda: find(app, "Obrazovka"), "the screen never appeared on the bus")
    keys(env, "ctrl+s")
    waitfor(60, lambda: printed("chceš instrukce?"), "the program never asked for the instructions")
    keys(env, "n")
    # The rules are spoken, then the pause.
    waitfor(120, lambda: events() and events()[-1] == {"event": "sleep", "ms": 1000},
            "the program never paused after the rules")
    text = screen.queryText()
    answer = text.getText(0, text.characterCount)
    after = events()[-1]
    if after != {"event": "sleep", "ms": 1000}:
        sys.exit(f"FAILED: the screen's text came only after the pause, with {after}")
    if "hodně zábavy." not in answer:
        sys.exit(f"FAILED: the screen's text in the pause lacks the rules: {answer[-200:]!r}")
finally:
    stop()
print("the screen's text answered over the accessibility bus during the program's pause")
