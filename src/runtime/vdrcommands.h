// SPDX-License-Identifier: GPL-3.0-or-later
// The runtime library that a translated BASIC program calls: screen and PRINT, INPUT and
// INKEY$, sound, memory and the small built-ins. Strings are code page 1250 bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vdrcommands {

// Screen and PRINT
void print(const std::string& text, std::uint8_t mode);
// What a screen reader is handed of a printed text: the words, without the blanks and the pause
// marks (. , ; ?) before them, which the program's voice keeps as pauses.
std::string spokentext(const std::string& text);
// Called for every print once its text is on the screen, before it is spoken (nullptr: none):
// a front end that shows the output as a stream of lines takes it from here.
void onprinted(std::function<void(const std::string& text, std::uint8_t mode)> f);

// INPUT and INKEY$
void input(std::string& dest, std::uint8_t mode);
void inkey(std::string& dest);

// Sound
void play(const double* notes, int count, double duration, double octave);
void beep();
void click(double n);

// Memory and built-ins
void poke(double address, double value);
std::uint8_t peek(double address);
void timestr(std::string& dest);
void pitch(double n);
// The pitch the program last set in this process, if any; set again, untraced, for a run that
// starts at a recorded prompt.
bool pitchset(double& n);
void restorepitch(bool set, double n);
void leftstr(const std::string& text, std::string& dest, double count);
double val(const std::string& text);
void chrstr(std::string& dest, double code);

// The program's blocking pause: no window message is handled meanwhile.
void Sleep(double ms);

// Prepares each run (called by Program > Start right before runprog).
void runinit();

}  // namespace vdrcommands
