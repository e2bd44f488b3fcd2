#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that a screen reader heard each line that the program printed once, whole and in order,
and never said "newline". Reads Orca's debug log (what it spoke, between two times of
day) and the program's trace (what it printed). Prints what was heard, one utterance a line, and
a line for each fault. Usage: heardonce.py ORCA_LOG TRACE FROM TO. Exits 1 on a fault."""
import json
import re
import sys

log, trace, since, until = sys.argv[1:5]

# Orca's log: "HH:MM:SS.ffffff - SPEECH OUTPUT: 'text'{'established': ...}", "...' {...}" or
# "...'[{...}]", the text running on over the following lines when it holds line breaks.
text = open(log, encoding="utf-8", errors="replace").read()
spoken = []
for m in re.finditer(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\[?\{'established'", text, re.S | re.M):
    if since <= m.group(1) < until:
        spoken.append(" ".join(m.group(2).split()))

printed = []
for line in open(trace, encoding="utf-8"):
    event = json.loads(line)
    # Heard as the program's voice says it: the pause marks before the words are pauses.
    words = event.get("text", "").lstrip().lstrip(".,;?") if event.get("event") == "print" else ""
    if words.strip():
        printed.append(" ".join(words.split()))

for s in spoken:
    print("heard:", s)
faults = 0
heard = " | ".join(spoken)
# Each printed line is found in what was heard after the one before it; what lies between the
# lines found (and after the last) holds key echoes and the dialog's name, and no line heard a
# second time. Lines of a few letters ("í", a stutter of the game's) are found in order but not
# looked for again, as they stand inside other words.
at = 0
between = []
for p in printed:
    where = heard.find(p, at)
    if where < 0:
        print(f"FAULT: not heard in order: {p}")
        faults += 1
        continue
    between.append(heard[at:where])
    at = where + len(p)
between.append(heard[at:])
for p in sorted(set(p for p in printed if len(p) >= 12)):
    again = sum(b.count(p) for b in between)
    if again:
        print(f"FAULT: heard {again} more times: {p}")
        faults += 1
for s in spoken:
    # A line break alone, which Orca says as "newline", or a blank.
    if s.lower() in ("", "newline", "blank"):
        print(f"FAULT: said {s or 'a line break'!r}")
        faults += 1
print(f"{len(printed)} printed lines, {len(spoken)} utterances, {faults} faults")
sys.exit(1 if faults else 0)
