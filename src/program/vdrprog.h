// SPDX-License-Identifier: GPL-3.0-or-later
// The carried BASIC program, translated at build time by tools/basic2cpp into one procedure.
#pragma once

#include "runtime/positions.h"

// Runs the program from its first line until END, or until a RETURN finds no pending GOSUB.
// Errors of the runtime operations leave it as exceptions.
void runprog();

// The translation's fingerprint, prompts and variables, to check a position against.
extern const positions::layout runproglayout;
