// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file's content whole: the new content goes to a temporary file in the same folder,
// which is flushed to the disk and then renamed over the old one, so a crash leaves either the
// old or the new file, never half of one.
#pragma once

#include <string>

struct stat;

// Writes data as target's content. old: the target's status before, whose owner and permission
// bits the new file keeps (nullptr: a new file). False, with target as it was, when the folder
// cannot take the file or the write fails.
bool replacefile(const std::string& target, const std::string& data, const struct stat* old = nullptr);
