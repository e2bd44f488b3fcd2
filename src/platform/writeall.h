// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the whole of a text to a file descriptor.
#pragma once

#include <string>

// Writes all of data to fd, again where a signal broke a write off; false when the write fails
// (a full disk, a closed pipe, a hung-up terminal).
bool writeall(int fd, const std::string& data);
