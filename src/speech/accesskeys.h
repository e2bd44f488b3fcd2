// SPDX-License-Identifier: GPL-3.0-or-later
// Captions are spoken with their access-key marks, as the windows show them ("&Hlasy"), but a
// voice must not read the mark: speakable() takes a text (UTF-8) as an engine is to say it, drops
// each "&" that stands before a letter, and makes each "&&" (a caption's own ampersand) one "&".
// Any other "&" stays and is read as the sign it is.
#pragma once

#include <string>

std::string speakable(const std::string& utf8);

// A key's name as a voice without markup says it: the tags ("<emphasis>") left out, the text
// between them kept.
std::string withouttags(const std::string& text);
