// SPDX-License-Identifier: GPL-3.0-or-later
// The device's 64 KiB memory and its image ram.dat, kept from one use of the program to the next.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace memory {

extern std::array<std::uint8_t, 65536> ram;

// An image exists that loadram could not read (no permission, a read error, not a regular
// file): the memory does not hold it, so saveram leaves it alone for the rest of the run.
extern bool imagekept;

// Back to the start: every cell 0, no image kept.
void reset();

}  // namespace memory

// The memory image: ram.dat in a run folder, in the state folder when installed.
std::string ramfile();

// Loads as many bytes as the image holds, at most 65536, from address 0; a missing image leaves
// the memory as it is. An image that exists but cannot be read throws vdrerror, whose text says
// that the image is kept, and sets imagekept.
void loadram();
// Writes all 65536 bytes through a temporary file and a rename, so a failed write never
// destroys the previous image; creates the state folder first when installed. Throws vdrerror
// naming the file (or the folder) when the write fails. Does nothing while imagekept is set.
void saveram();
