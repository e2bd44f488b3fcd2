// SPDX-License-Identifier: GPL-3.0-or-later
// Positions of the running program. At every prompt (an INPUT about to wait for an entry) the
// runtime records everything the program can observe from then on: its variables and loop
// limits, its pending GOSUB returns, the screen and its cursor, the memory, the voice's pitch and
// the notes' octave and duration, the key waiting for INKEY$. A run can then start at a recorded
// prompt instead of at its first line, with its screen as it was, waiting for the same entry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace positions {

struct position {
    std::uint64_t program = 0;  // the translation's fingerprint
    std::uint32_t prompt = 0;   // which INPUT of the program, from 1 in source order
    std::vector<double> numbers;
    std::vector<std::string> strings;
    std::vector<std::int32_t> returns;  // pending GOSUB returns, newest first
    std::vector<std::string> screen;    // the 24 lines, each empty or 80 long
    std::uint8_t row = 0, column = 0, printmode = 0;
    std::vector<std::uint8_t> memory;  // all 65536 cells
    std::uint8_t octave = 1;
    std::int32_t duration = 1;
    bool pitched = false;  // the program has set the voice's pitch in this process
    double pitch = 0;
    std::string keybuffer;

    bool operator==(const position&) const = default;
};

// What a translation tells of itself, so that a position can be checked against it before a run.
struct layout {
    std::uint64_t program;
    std::uint32_t prompts, numbers, strings;
};

// How a translated program's variables are read and written.
struct variables {
    std::function<void(position&)> capture;
    std::function<void(const position&)> restore;
};

// Called by a translated program as it starts, after clearing its variables: the prompt to go on
// from (its state restored) when a run was asked to start at one, else 0.
std::uint32_t begin(const layout& program, variables vars);
// Called by a translated program right before each INPUT: the prompt it is at.
void at(std::uint32_t prompt);
// Called by INPUT as it is about to wait for an entry: records the position and tells the
// listeners. Outside a translated program's run it does nothing.
void record();

// The next run starts at p (checked against the program already) instead of at its first line.
void resumeat(position p);
// Whether a run start is waiting for the next run.
bool resuming();
// Hears of every position recorded (front ends keep the last, the history, files).
using listener = std::function<void(const position&)>;
void onrecorded(listener f);

// Hears of a run that starts at a recorded position, its state restored (nullptr: none): a front
// end that shows the output as a stream of lines shows the screen there.
void onresumed(listener f);

// Back to the start: no run, no pending start, no listeners.
void reset();

}  // namespace positions
