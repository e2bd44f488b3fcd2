// SPDX-License-Identifier: GPL-3.0-or-later
// Braille chord entry: the six dot keys F D S J K L and the space bar type braille cells, which
// the braille table turns into text.
#pragma once

#include <string>

namespace braille {

// The six keys that play the dot keys 1 to 6: F D S J K L.
inline constexpr char dotkeys[] = "FDSJKL";

// Braille mode is on; mirrors the check mark of the menu item.
extern bool braillekeys;
// The dot string of the chord being typed ("12" for dots 1 and 2), " " for the space cell.
extern std::string chord;
// The prefix cell waiting for its character, such as "#cap"; empty when none.
extern std::string pendingprefix;

// Back to the start: braille mode off, no chord, no prefix waiting.
void reset();

}  // namespace braille

// Samples the dot keys that are down (as of the key event being handled) into chord.
void samplechord();
// The text of a cell; a prefix cell gives "" and becomes pending, "#cap" is used up by one cell.
std::string brltranslate(const std::string& dots);
