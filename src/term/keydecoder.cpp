// SPDX-License-Identifier: GPL-3.0-or-later
#include "keydecoder.h"

#include "platform/codepage.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// Control sequences of the keys the device reads: CSI or SS3 with the final character, and the
// numbered ones with "~".
const std::map<std::string, std::string> sequences = {
    {"[A", "Up"},    {"[B", "Down"},  {"[C", "Right"},  {"[D", "Left"},   {"[H", "Home"},  {"[F", "End"},
    {"OA", "Up"},    {"OB", "Down"},  {"OC", "Right"},  {"OD", "Left"},   {"OH", "Home"},  {"OF", "End"},
    {"[1~", "Home"}, {"[7~", "Home"}, {"[4~", "End"},   {"[8~", "End"},   {"[3~", "Delete"},
    {"OP", "F1"},    {"OQ", "F2"},    {"OR", "F3"},     {"OS", "F4"},     {"[[A", "F1"},   {"[[B", "F2"},
    {"[[C", "F3"},   {"[[D", "F4"},   {"[[E", "F5"},    {"[11~", "F1"},   {"[12~", "F2"},  {"[13~", "F3"},
    {"[14~", "F4"},  {"[15~", "F5"},  {"[17~", "F6"},   {"[18~", "F7"},   {"[19~", "F8"},  {"[20~", "F9"},
    {"[21~", "F10"}, {"[23~", "F11"}, {"[24~", "F12"}};

// The length of the control sequence that starts s (after ESC): up to its final character.
std::size_t sequencelength(const std::string& s)
{
    if (s.empty())
        return 0;
    if (s[0] == 'O')
        return s.size() >= 2 ? 2 : 0;
    if (s[0] != '[')
        return 0;
    std::size_t i = 1;
    if (i < s.size() && s[i] == '[')
        return s.size() >= 3 ? 3 : 0;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';'))
        ++i;
    return i < s.size() ? i + 1 : 0;
}

}  // namespace

std::vector<keydecoder::key> keydecoder::feed(const std::string& input)
{
    const std::string bytes = pending + input;
    pending.clear();
    std::vector<key> keys;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0x1b) {
            const std::string rest = bytes.substr(i + 1);
            if (rest.empty()) {
                keys.push_back({namedkey("Escape")});
                ++i;
                continue;
            }
            const std::size_t n = sequencelength(rest);
            if (n == 0 && (rest[0] == '[' || rest[0] == 'O') && rest.size() < 8) {
                // The rest of the sequence is still on its way.
                pending = bytes.substr(i);
                return keys;
            }
            if (n > 0) {
                std::string seq = rest.substr(0, n);
                std::string prefix;
                // "[1;5C", "[3;5~": the modifiers are 1 + (1 Shift, 2 Alt, 4 Ctrl).
                if (const auto semi = seq.find(';'); semi != std::string::npos) {
                    const int m = std::atoi(seq.c_str() + semi + 1) - 1;
                    prefix = std::string(m & 4 ? "Ctrl+" : "") + (m & 2 ? "Alt+" : "") + (m & 1 ? "Shift+" : "");
                    seq = seq.back() == '~' ? seq.substr(0, semi) + "~" : std::string("[") + seq.back();
                }
                if (const auto it = sequences.find(seq); it != sequences.end())
                    keys.push_back({namedkey(prefix + it->second)});
                i += 1 + n;
                continue;
            }
            // Escape and a character: Alt with that key.
            const std::size_t len = std::max<std::size_t>(codepage::utf8length(static_cast<unsigned char>(rest[0])), 1);
            keys.push_back({namedkey("Alt+" + rest.substr(0, len))});
            i += 1 + len;
            continue;
        }
        if (b == 0x03 || b == 0x04) {
            keys.push_back({{}, true});
            ++i;
            continue;
        }
        if (b == '\r' || b == '\n') {
            keys.push_back({namedkey("Enter")});
            // A terminal that sends both for one Enter.
            i += (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        if (b == 0x7f || b == 0x08) {
            keys.push_back({namedkey("Backspace")});
            ++i;
            continue;
        }
        if (b == '\t') {
            keys.push_back({{9, 0, "\t"}});
            ++i;
            continue;
        }
        if (b < 0x20) {
            keys.push_back({namedkey(std::string("Ctrl+") + static_cast<char>('a' + b - 1))});
            ++i;
            continue;
        }
        const std::size_t len = std::max<std::size_t>(codepage::utf8length(b), 1);
        if (i + len > bytes.size()) {
            pending = bytes.substr(i);
            return keys;
        }
        keys.push_back({typedkey(bytes.substr(i, len))});
        i += len;
    }
    return keys;
}
