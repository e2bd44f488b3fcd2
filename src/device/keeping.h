// SPDX-License-Identifier: GPL-3.0-or-later
// The game's positions kept for the player: the history of the last prompts of this use of the
// program, the one a new run goes on from (the last recorded, or one the player went back to or
// loaded), and its copy in the state folder, so that a run interrupted in any way can be taken up
// at the next start.
#pragma once

#include "runtime/positionfile.h"
#include "runtime/positions.h"

#include <string>

namespace keeping {

// How many prompts back the history reaches.
constexpr std::size_t depth = 64;

// Keeps the positions of program from now on; file: where the position to go on from is kept
// (empty: nowhere). A position already kept there that fits the program is the one to go on from.
void start(const positions::layout& program, const std::string& file);

// A position to go on from exists.
bool cancontinue();
// An older prompt than the one to go on from is in the history.
bool cangoback();
// Goes on from one prompt further back; the screen shows it as it was there.
void goback();
// The next run starts at the position to go on from; what came after it is forgotten.
void continuerun();

// Writes the position to go on from into file; false when it cannot.
bool saveto(const std::string& file);
// Reads file's position as the one to go on from, the screen showing it; anything else refused
// with its reason, nothing changed.
positionfile::refusal loadfrom(const std::string& file);

// Why a position was refused, in the interface language in force (UTF-8).
const char* refusaltext(positionfile::refusal why);

// Writes the position to go on from into its file now, if its writing is still on its way (the
// program ends).
void flush();

// Back to the start: nothing kept, no program.
void reset();

}  // namespace keeping
