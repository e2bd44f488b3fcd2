// SPDX-License-Identifier: GPL-3.0-or-later
// A position as bytes, for a file or the browser's storage: a mark, the format's version, the
// program's fingerprint, the length of what follows, the position, and a CRC-32 of all before it.
// Numbers are little-endian, floating-point values their IEEE 754 bits.
#pragma once

#include "positions.h"

#include <cstdint>
#include <string>

namespace positionfile {

// The version this program writes; it reads this one and every older one.
constexpr std::uint16_t version = 1;

std::string encode(const positions::position& p);
// The CRC-32 (IEEE 802.3) that ends an encoded position, over everything before it.
std::uint32_t checksum(const char* data, std::size_t size);

enum class refusal {
    none,
    foreign,       // not a position at all
    newer,         // written by a newer version of the format
    damaged,       // cut short, altered, or inconsistent
    otherprogram,  // a position of another program, or of another build of this one
    unreadable,    // the file cannot be read at all
};

// Reads bytes into p when they hold a position of the program described; otherwise says why
// and leaves p as it was.
refusal decode(const std::string& bytes, const positions::layout& program, positions::position& p);

// The file's position, as decode reads it; unreadable when the file cannot be read.
refusal load(const std::string& file, const positions::layout& program, positions::position& p);
// Replaces the file's content with p whole (never half written); false when it cannot.
bool save(const std::string& file, const positions::position& p);
// What a refusal means, in English, for a command line's error.
const char* explain(refusal why);

}  // namespace positionfile
