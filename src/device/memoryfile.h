// SPDX-License-Identifier: GPL-3.0-or-later
// A memory image the user picks from a file, in place of ram.dat (the web page's load item, as a
// browser keeps no ram.dat of its own to replace).
#pragma once

#include <cstddef>
#include <cstdint>

// Takes the image while no run goes on and when it is no longer than the memory: the memory then
// holds it from address 0, the rest empty, and ram.dat is written. A box, shown from the loop,
// says what happened. True when the image was taken.
bool takememoryfile(const std::uint8_t* bytes, std::size_t length);
