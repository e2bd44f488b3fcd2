// SPDX-License-Identifier: GPL-3.0-or-later
// The screen file that a headless run writes at its exit.
#pragma once

#include <string>

// Writes the 24 screen lines (UTF-8, trailing blanks kept), one per line; a failure is said on
// standard error.
void writescreen(const std::string& path);
