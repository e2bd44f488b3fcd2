// SPDX-License-Identifier: GPL-3.0-or-later
// Lays out a translated program as one C++ function.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "parser.h"

namespace basic {

// The whole C++ file; sources name the BASIC files, output the file being written (for #line),
// fingerprint tells this translation's positions from those of any other.
std::string generate(const program& prog, const std::string& function, const std::vector<std::string>& sources,
                     const std::string& output, std::uint64_t fingerprint);

}  // namespace basic
