// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 1250, the one text encoding inside the program. Conversions happen only at the
// edges: Qt display, the speech engines, files written for people (trace, screen dump).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace codepage {

char32_t tounicode(unsigned char b);
// The byte for a code point, or -1 when code page 1250 has no such character.
int fromunicode(char32_t c);

// The bytes of the UTF-8 character that starts with lead; 0 for a byte that starts none.
std::size_t utf8length(unsigned char lead);
// Decodes the UTF-8 character at s[i] and moves i past it; a malformed or cut-off one gives
// U+FFFD and moves one byte.
char32_t nextutf8(std::string_view s, std::size_t& i);

// Appends the UTF-8 form of one code point.
void appendutf8(std::string& out, char32_t c);

std::string toutf8(std::string_view cp1250);
// Characters without a byte become '?'; *ok tells whether every character had one.
std::string fromutf8(std::string_view utf8, bool* ok = nullptr);
std::u16string toutf16(std::string_view cp1250);
std::string fromutf16(std::u16string_view utf16);
// UTF-16 as UTF-8, with no code page between (surrogate pairs joined, a lone one as U+FFFD).
std::string utf16toutf8(std::u16string_view utf16);
// The text with every capital letter made small, so that names compare without regard to case.
std::string lower(std::string_view cp1250);

}  // namespace codepage
