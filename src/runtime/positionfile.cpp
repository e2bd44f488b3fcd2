// SPDX-License-Identifier: GPL-3.0-or-later
#include "positionfile.h"

#include "screen.h"

#include "platform/replacefile.h"

#include <array>
#include <cstring>
#include <fstream>
#include <type_traits>

namespace positionfile {

namespace {

const char mark[8] = {'V', 'N', 'D', 'R', 'P', 'O', 'S', '\x1a'};
constexpr std::size_t memorysize = 65536;
// A string longer than any the program can hold (an entry, a screen line) is damage.
constexpr std::uint32_t longeststring = 1 << 20;
constexpr std::uint32_t mostitems = 1 << 16;

}  // namespace

std::uint32_t checksum(const char* data, std::size_t size)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        c = table[(c ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

namespace {

class writer {
public:
    std::string bytes;
    template <typename T>
    void number(T v)
    {
        std::uint64_t bits = 0;
        if constexpr (std::is_floating_point_v<T>)
            std::memcpy(&bits, &v, sizeof v);
        else
            bits = static_cast<std::uint64_t>(v);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    void text(const std::string& s)
    {
        number(static_cast<std::uint32_t>(s.size()));
        bytes += s;
    }
};

class reader {
public:
    reader(const std::string& b, std::size_t from, std::size_t to) : bytes(b), at(from), end(to) {}
    bool ok = true;
    template <typename T>
    T number()
    {
        if (end - at < sizeof(T)) {
            ok = false;
            return T{};
        }
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        at += sizeof(T);
        T v{};
        if constexpr (std::is_floating_point_v<T>)
            std::memcpy(&v, &bits, sizeof v);
        else
            v = static_cast<T>(bits);
        return v;
    }
    std::string text()
    {
        const auto n = number<std::uint32_t>();
        if (!ok || n > longeststring || end - at < n) {
            ok = false;
            return {};
        }
        std::string s = bytes.substr(at, n);
        at += n;
        return s;
    }
    // A count of items that each take at least size bytes: more than are left is damage.
    std::uint32_t count(std::size_t size)
    {
        const auto n = number<std::uint32_t>();
        if (!ok || n > mostitems || n * size > end - at)
            ok = false;
        return ok ? n : 0;
    }
    bool finished() const { return ok && at == end; }

private:
    const std::string& bytes;
    std::size_t at, end;
};

constexpr std::size_t headsize = sizeof mark + 2 + 8 + 4;

}  // namespace

std::string encode(const positions::position& p)
{
    writer body;
    body.number(p.prompt);
    body.number(static_cast<std::uint32_t>(p.numbers.size()));
    for (const double n : p.numbers)
        body.number(n);
    body.number(static_cast<std::uint32_t>(p.strings.size()));
    for (const std::string& s : p.strings)
        body.text(s);
    body.number(static_cast<std::uint32_t>(p.returns.size()));
    for (const std::int32_t r : p.returns)
        body.number(r);
    body.number(static_cast<std::uint32_t>(p.screen.size()));
    for (const std::string& line : p.screen)
        body.text(line);
    body.number(p.row);
    body.number(p.column);
    body.number(p.printmode);
    body.bytes.append(p.memory.begin(), p.memory.end());
    body.number(p.octave);
    body.number(p.duration);
    body.number(static_cast<std::uint8_t>(p.pitched));
    body.number(p.pitch);
    body.text(p.keybuffer);

    writer all;
    all.bytes.assign(mark, sizeof mark);
    all.number(version);
    all.number(p.program);
    all.number(static_cast<std::uint32_t>(body.bytes.size()));
    all.bytes += body.bytes;
    all.number(checksum(all.bytes.data(), all.bytes.size()));
    return all.bytes;
}

refusal decode(const std::string& bytes, const positions::layout& program, positions::position& out)
{
    if (bytes.size() < sizeof mark || std::memcmp(bytes.data(), mark, sizeof mark) != 0)
        return refusal::foreign;
    reader head(bytes, sizeof mark, bytes.size());
    const auto written = head.number<std::uint16_t>();
    if (!head.ok)
        return refusal::damaged;
    if (written > version)
        return refusal::newer;
    const auto fingerprint = head.number<std::uint64_t>();
    const auto length = head.number<std::uint32_t>();
    if (!head.ok || bytes.size() != headsize + std::size_t{length} + 4)
        return refusal::damaged;
    reader tail(bytes, headsize + length, bytes.size());
    if (tail.number<std::uint32_t>() != checksum(bytes.data(), headsize + length))
        return refusal::damaged;
    if (fingerprint != program.program)
        return refusal::otherprogram;

    reader in(bytes, headsize, headsize + length);
    positions::position p;
    p.program = fingerprint;
    p.prompt = in.number<std::uint32_t>();
    p.numbers.resize(in.count(8));
    for (double& n : p.numbers)
        n = in.number<double>();
    p.strings.resize(in.count(4));
    for (std::string& s : p.strings)
        s = in.text();
    p.returns.resize(in.count(4));
    for (std::int32_t& r : p.returns)
        r = in.number<std::int32_t>();
    p.screen.resize(in.count(4));
    for (std::string& line : p.screen)
        line = in.text();
    p.row = in.number<std::uint8_t>();
    p.column = in.number<std::uint8_t>();
    p.printmode = in.number<std::uint8_t>();
    p.memory.resize(memorysize);
    for (std::uint8_t& cell : p.memory)
        cell = in.number<std::uint8_t>();
    p.octave = in.number<std::uint8_t>();
    p.duration = in.number<std::int32_t>();
    const auto pitched = in.number<std::uint8_t>();
    p.pitched = pitched != 0;
    p.pitch = in.number<double>();
    p.keybuffer = in.text();
    if (!in.finished() || pitched > 1)
        return refusal::damaged;
    // Checked, yet not what this program can have recorded: refused as damage all the same.
    bool fits = p.prompt >= 1 && p.prompt <= program.prompts && p.numbers.size() == program.numbers &&
                p.strings.size() == program.strings && p.screen.size() == static_cast<std::size_t>(screen::rows) &&
                p.row < screen::rows && p.column <= screen::columns;
    for (const std::string& line : p.screen)
        fits = fits && (line.empty() || line.size() == static_cast<std::size_t>(screen::columns));
    if (!fits)
        return refusal::damaged;
    out = std::move(p);
    return refusal::none;
}


refusal load(const std::string& file, const positions::layout& program, positions::position& p)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes;
    // A position is some 70 KB: anything past a few megabytes is no position, and is not read.
    constexpr std::size_t largest = 4 << 20;
    char chunk[65536];
    while (in && bytes.size() <= largest) {
        in.read(chunk, sizeof chunk);
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (!in.eof())
        return in.is_open() && bytes.size() > largest ? refusal::foreign : refusal::unreadable;
    return decode(bytes, program, p);
}

bool save(const std::string& file, const positions::position& p)
{
    return replacefile(file, encode(p));
}

const char* explain(refusal why)
{
    switch (why) {
    case refusal::none:
        return "a position";
    case refusal::foreign:
        return "not a position file";
    case refusal::newer:
        return "a position file of a newer version, which this one cannot read";
    case refusal::damaged:
        return "a damaged position file";
    case refusal::otherprogram:
        return "a position of another program or of another build of the game";
    case refusal::unreadable:
        break;
    }
    return "cannot be read";
}

}  // namespace positionfile
