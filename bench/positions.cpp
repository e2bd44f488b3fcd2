// SPDX-License-Identifier: GPL-3.0-or-later
// What recording a position costs at a prompt: the time of one recording (the variables of the
// carried game, a full screen, all 64 KiB of memory) kept in a history of the last 50, the memory
// one position takes, and the time to write one to a file whole. Prints figures; asserts nothing.
// Usage: positions [ROUNDS]
#include "runtime/memory.h"
#include "runtime/positionfile.h"
#include "runtime/positions.h"
#include "runtime/screen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using clk = std::chrono::steady_clock;

double micros(clk::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

void report(const char* what, std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    std::printf("%-28s p50 %8.1f us   p99 %8.1f us   max %8.1f us   (%zu rounds)\n", what, t[t.size() / 2],
                t[t.size() * 99 / 100], t.back(), t.size());
}

std::size_t bytesof(const positions::position& p)
{
    std::size_t n = sizeof p + p.numbers.capacity() * sizeof(double) + p.returns.capacity() * sizeof(std::int32_t) +
                    p.screen.capacity() * sizeof(std::string) + p.memory.capacity() + p.keybuffer.capacity();
    for (const std::string& s : p.strings)
        n += sizeof s + (s.capacity() > 15 ? s.capacity() : 0);
    for (const std::string& s : p.screen)
        n += s.capacity() > 15 ? s.capacity() : 0;
    return n;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(100, std::atoi(argv[1])) : 2000;
    std::mt19937 random(1);
    for (auto& cell : memory::ram)
        cell = static_cast<std::uint8_t>(random());
    for (std::string& line : screen::lines())
        line.assign(screen::columns, 'a');
    // The carried game's variables: 35 numbers (loop limits and steps among them) and 16 strings.
    std::vector<double> numbers(35, 1.0);
    std::vector<std::string> strings(16, std::string(60, 'x'));
    positions::variables vars;
    vars.capture = [&](positions::position& p) {
        p.numbers = numbers;
        p.strings = strings;
    };
    vars.restore = [&](const positions::position& p) {
        numbers = p.numbers;
        strings = p.strings;
    };
    positions::begin({1, 60, 35, 16}, std::move(vars));
    positions::at(1);
    std::deque<positions::position> history;
    positions::onrecorded([&history](const positions::position& p) {
        history.push_back(p);
        if (history.size() > 50)
            history.pop_front();
    });

    std::vector<double> record, write;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = clk::now();
        positions::record();
        record.push_back(micros(clk::now() - t0));
    }
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "vandrel-bench.pos";
    for (int i = 0; i < std::min(rounds, 200); ++i) {
        const auto t0 = clk::now();
        positionfile::save(file.string(), history.back());
        write.push_back(micros(clk::now() - t0));
    }
    std::filesystem::remove(file);

    report("record at a prompt", record);
    report("write to a file (fsync)", write);
    std::printf("%-28s %zu bytes in memory, %zu bytes as a file\n", "one position", bytesof(history.back()),
                positionfile::encode(history.back()).size());
    std::printf("%-28s %zu bytes\n", "a history of 50", bytesof(history.back()) * history.size());
    return 0;
}
