// SPDX-License-Identifier: GPL-3.0-or-later
// The voice dialog's state and what its controls say and do, free of any window: the SAPI 4
// voices in the engine's order with the one chosen, the pitch, speed and volume sliders with the
// ranges the chosen voice gives them, and the announcements of the controls. A front end shows
// this state, hears of each change through onchange, and hands over the user's moves.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace voicechoice {

// A slider as a slider control keeps it: setting the maximum pulls the minimum down to it,
// setting the minimum pushes the maximum up, and the position stays within the range. Each
// change of position is applied to the voice at once.
struct slider {
    int minimum = 0;
    int maximum = 10;
    int value = 0;
    // Distance between tick marks; 0 for none.
    int tick = 0;
};
enum which { pitch, speed, volume };

// The voices' names (code page 1250) and the row chosen, -1 for none.
extern std::vector<std::string> voices;
extern int chosen;
extern slider sliders[3];
// The sliders and their labels can be used: a voice has been selected.
extern bool tuning;
// Set once the dialog has announced itself since it was last opened.
extern bool voicedlgopen;

// Back to the start: no voices, the sliders at 0 of 0 to 10 and unusable, nothing announced.
void reset();
// The front end's watcher of every change of the state above (nullptr: none).
void onchange(std::function<void()> f);
// The front end tells whether the voice dialog is the active window: only there do the changes
// speak and cut off the voice first (nullptr: never).
void onactive(std::function<bool()> f);
bool dialogactive();

// Chooses row as the program does: nothing is applied.
void choose(int row);
// Makes the sliders usable or not.
void settuning(bool usable);
// The three ways a slider changes, each position change applied to the voice.
void setmaximum(which s, int v);
void setminimum(which s, int v);
void setvalue(which s, int v);

// What the user does in the dialog: picks a row of the list, moves a slider.
void userchoose(int row);
void usermove(which s, int v);

// Announcements: the dialog as it becomes active (its name, then the list with the voice),
// and each control as it takes the focus from another (caption: the button's text).
void FormActivate();
void voicelistEnter();
void sliderEnter(which s);
void buttonEnter(const std::string& caption);
// The dialog closed: the next activation announces it again.
void closed();

// The labels of the list and of the three sliders (code page 1250, with their access keys).
std::string listlabel();
std::string sliderlabel(which s);

}  // namespace voicechoice

// Fills the voice list in the enumeration order and chooses "Jakub" in it, else the first mode.
void listvoices();
// Copies the record of the mode chosen in the list into ttsmodeinfo.
void voicelistClick();
// Makes the mode in ttsmodeinfo the speaking one and gives the sliders its ranges and values.
void selectvoice();

// Makes the program's voices at start-up: the SAPI 5 voice (its absence is reported and the
// program speaks through SAPI 4 all the same), the SAPI 4 notification sink, and, when allowed()
// (which sets speech::voiceallowed from the stored settings), the SAPI 4 voice list. Attaching the SAPI 5 voice may wait for a speech
// daemon to start; its failure and the list's are reported, in that order, once known. report
// shows an error as the front end does.
void openvoices(const std::function<bool()>& allowed, const std::function<void(const std::exception&)>& report);
// Releases the SAPI 5 voice: called at the end, before the engines' connections close.
void closevoices();
