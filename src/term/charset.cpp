// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset.h"

#include "platform/codepage.h"

#include <algorithm>
#include <cctype>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace {

// The upper half of code page 1250 without accents, for a set that lacks a letter.
const char* const plain[128] = {
    "EUR", "?", ",", "?", "\"", "...", "+", "+",  "?", "%o", "S", "<", "S", "T", "Z", "Z",
    "?", "'", "'", "\"", "\"", "*", "-", "-",     "?", "TM", "s", ">", "s", "t", "z", "z",
    " ", "^", "^", "L", "?", "A", "|", "S",       "\"", "(c)", "S", "<<", "-", "-", "(R)", "Z",
    "o", "+-", ",", "l", "'", "u", "P", ".",      ",", "a", "s", ">>", "L", "\"", "l", "z",
    "R", "A", "A", "A", "A", "L", "C", "C",       "C", "E", "E", "E", "E", "I", "I", "D",
    "D", "N", "N", "O", "O", "O", "O", "x",       "R", "U", "U", "U", "U", "Y", "T", "ss",
    "r", "a", "a", "a", "a", "l", "c", "c",       "c", "e", "e", "e", "e", "i", "i", "d",
    "d", "n", "n", "o", "o", "o", "o", "/",       "r", "u", "u", "u", "u", "y", "t", "'",
};

// One character converted by cd, or nothing when the set has none.
std::string convert(iconv_t cd, const std::string& from)
{
    if (cd == reinterpret_cast<iconv_t>(-1))
        return "";
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string in = from;
    char buffer[16];
    char* src = in.data();
    std::size_t srcleft = in.size();
    char* dst = buffer;
    std::size_t dstleft = sizeof buffer;
    if (iconv(cd, &src, &srcleft, &dst, &dstleft) == static_cast<std::size_t>(-1) || srcleft != 0)
        return "";
    return std::string(buffer, dst);
}

bool isutf8name(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    return name == "utf8";
}

}  // namespace

charset charset::fromlocale()
{
    locale_t l = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    // A locale that is not installed: its set cannot be known, and UTF-8 is the likeliest.
    if (!l)
        return charset("UTF-8");
    const std::string name = nl_langinfo_l(CODESET, l);
    freelocale(l);
    return charset(name);
}

charset::charset(const std::string& name) : set(name), isutf8(isutf8name(name))
{
    if (isutf8)
        return;
    const iconv_t to = iconv_open(name.c_str(), "UTF-8");
    const iconv_t from = iconv_open("UTF-8", name.c_str());
    for (int b = 0; b < 256; ++b) {
        if (b < 128) {
            outward[b] = inward[b] = std::string(1, static_cast<char>(b));
            continue;
        }
        std::string utf8;
        codepage::appendutf8(utf8, codepage::tounicode(static_cast<unsigned char>(b)));
        outward[b] = convert(to, utf8);
        if (outward[b].empty())
            outward[b] = plain[b - 128];
        inward[b] = convert(from, std::string(1, static_cast<char>(b)));
    }
    if (to != reinterpret_cast<iconv_t>(-1))
        iconv_close(to);
    if (from != reinterpret_cast<iconv_t>(-1))
        iconv_close(from);
}

std::string charset::out(std::string_view cp1250) const
{
    if (isutf8)
        return codepage::toutf8(cp1250);
    std::string s;
    for (const char c : cp1250)
        s += outward[static_cast<unsigned char>(c)];
    return s;
}

std::string charset::in(std::string_view bytes) const
{
    if (isutf8)
        return std::string(bytes);
    std::string s;
    for (const char c : bytes)
        s += inward[static_cast<unsigned char>(c)];
    return s;
}
