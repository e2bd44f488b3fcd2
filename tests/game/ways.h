// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts of the headless driver's form built from commands, and the known ways through the
// game's rooms; no toolkit, so the core's own tests play them too.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// One script line per step: "key K" stays a key, anything else is typed as a command.
std::string walk(std::initializer_list<std::string_view> steps);

// Scripts that lead from Program > Start to a room, the instructions skipped.
namespace way {
const std::string& start();  // R1, nothing carried
const std::string& r4();  // R4, grid not taken
const std::string& flown();  // R1 after the flight, letter and grid carried
const std::string& r5();  // R5 with the letter
const std::string& r6();
const std::string& r7();  // R7 with the gas mask
const std::string& r9();  // R9's question
const std::string& r10();  // R10, rifle not taken
const std::string& r14();  // R14 with the rifle
const std::string& r15();
const std::string& r18();  // R18 with the rifle and the gas mask
const std::string& a();  // R19 with the suit
const std::string& b();  // R23
const std::string& c();  // R27, note read, no dagger
const std::string& d();  // R28, the judge dead
const std::string& e();  // R31, poison drunk
const std::string& f();  // R40
const std::string& g();  // R45
const std::string& h();  // R24 with the filter
const std::string& i();  // R50's first question
// The winning walk up to the final question (the third plane boarded with key a).
const std::string& won();
}  // namespace way

// Walks through the game that every edition must play alike: the same traces, screens and exit
// statuses from the desktop's headless driver, the terminal edition's and the web page's.
struct walkthrough {
    const char* name;
    std::string script;
};
const std::vector<walkthrough>& walkthroughs();
