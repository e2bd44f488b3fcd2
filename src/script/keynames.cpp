// SPDX-License-Identifier: GPL-3.0-or-later
#include "keynames.h"

#include "platform/codepage.h"
#include "platform/keys.h"

#include <map>

namespace {

// The named keys, and the character each types ('\0' for none).
struct namedentry {
    int code;
    char character;
};
const std::map<std::string, namedentry> named = {
    {"Enter", {keys::enter, '\r'}}, {"Escape", {keys::escape, '\x1b'}}, {"Backspace", {keys::backspace, '\b'}},
    {"Delete", {keys::del, 0}},     {"Space", {keys::space, ' '}},      {"Up", {keys::up, 0}},
    {"Down", {keys::down, 0}},      {"Left", {keys::left, 0}},          {"Right", {keys::right, 0}},
    {"Home", {keys::home, 0}},      {"End", {keys::end, 0}}};

// The one code point of a UTF-8 character; 0 for none.
char32_t codepoint(const std::string& utf8)
{
    std::size_t i = 0;
    return utf8.empty() ? 0 : codepage::nextutf8(utf8, i);
}

// The capital of a letter among the characters the device's code page holds.
char32_t capital(char32_t c)
{
    const int byte = codepage::fromunicode(c);
    if (byte < 0)
        return c;
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        if (b != byte && codepage::lower(one) == std::string(1, static_cast<char>(byte)))
            return codepage::tounicode(static_cast<unsigned char>(b));
    }
    return c;
}

std::string utf8of(char32_t c)
{
    std::string out;
    codepage::appendutf8(out, c);
    return out;
}

}  // namespace

int keycode(char32_t u)
{
    const char32_t c = capital(u);
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return static_cast<int>(c);
    static const std::map<char32_t, int> punctuation = {
        {' ', keys::space}, {';', 186}, {':', 186}, {'=', 187}, {'+', 187}, {',', 188}, {'<', 188},
        {'-', 189},         {'_', 189}, {'.', 190}, {'>', 190}, {'/', keys::slash}, {'?', keys::slash},
        {'`', 192},         {'~', 192}, {'[', 219}, {'{', 219}, {'\\', 220}, {'|', 220}, {']', 221},
        {'}', 221},         {'\'', 222}, {'"', 222}};
    const auto it = punctuation.find(c);
    return it == punctuation.end() ? 255 : it->second;
}

devicekey namedkey(const std::string& name)
{
    devicekey k;
    std::string rest = name;
    const std::pair<const char*, int> prefixes[] = {
        {"Shift+", keys::shiftdown}, {"Ctrl+", keys::ctrldown}, {"Alt+", keys::altdown}};
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, mod] : prefixes) {
            const std::string p = prefix;
            if (rest.size() > p.size() && rest.compare(0, p.size(), p) == 0) {
                k.mods |= mod;
                rest = rest.substr(p.size());
                found = true;
            }
        }
    }
    if (const auto it = named.find(rest); it != named.end()) {
        k.code = it->second.code;
        if (it->second.character)
            k.character.assign(1, it->second.character);
        return k;
    }
    if (rest.size() >= 2 && rest[0] == 'F' && rest.find_first_not_of("0123456789", 1) == std::string::npos) {
        k.code = keys::f1 + std::stoi(rest.substr(1)) - 1;
        return k;
    }
    const char32_t c = codepoint(rest);
    k.code = keycode(c);
    const char32_t typed = (k.mods & keys::shiftdown) ? capital(c) : c;
    k.character = codepage::fromutf8(utf8of(typed));
    if (k.mods & (keys::ctrldown | keys::altdown)) {
        const char32_t up = capital(c);
        k.character = (k.mods & keys::ctrldown) && up >= 'A' && up <= 'Z'
                          ? std::string(1, static_cast<char>(up - 'A' + 1))
                          : std::string();
    }
    return k;
}

devicekey typedkey(const std::string& c)
{
    const char32_t u = codepoint(c);
    devicekey k;
    k.code = keycode(u);
    k.character = codepage::fromutf8(c);
    k.mods = codepage::lower(k.character) != k.character ? keys::shiftdown : 0;
    return k;
}
