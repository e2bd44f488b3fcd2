// SPDX-License-Identifier: GPL-3.0-or-later
// The device's menu as every front end shows it: its menus and items in order, their texts with
// the access-key marks, their accelerators, their check marks and whether each can be used now.
// A front end draws it after each sessionhost::menuchanged() and hands the item chosen (or the
// accelerator pressed) to run(), which refuses an item that cannot be used now, whatever the
// front end shows: no edition switches the voice, the sounds or the language during a run.
#pragma once

#include <string>
#include <vector>

namespace menu {

enum class command {
    start,
    // The game's positions: go on from the one kept, go back a prompt, to and from a file.
    continuegame,
    goback,
    saveposition,
    loadposition,
    exit,
    braille,
    sounds,
    voice,
    sapi5,
    environment,
    // The screen-reader submenu's three ways of sharing the speaking, one of them checked.
    shareshared,
    sharereader,
    sharealone,
    // How the screen is shown (device/look.h).
    zoomin,
    zoomout,
    zoomreset,
    contrast,
    // The About box: the front end's own (sessionhost::showcommand).
    about,
};

enum class kind { plain, check, radio };

// The menus: the menu bar's three and the screen-reader submenu of Settings.
enum class group { program, settings, screenreader, help };

struct item {
    command id;
    // The command's name, as the web page hands it over ("start").
    const char* name;
    // The desktop's object name ("Startsubmenu").
    const char* object;
    group in;
    kind type;
    // The accelerators, as key names ("Ctrl+S").
    std::vector<std::string> keys;
    // A separator goes before it.
    bool separated = false;
};

// Every item, in the order shown.
const std::vector<item>& items();
// The menus in the order shown, with their object names ("Programmenu") and the menu they
// open from (the screen-reader submenu from Settings; the others from the menu bar).
struct menuinfo {
    group id;
    const char* object;
    bool submenu;
};
const std::vector<menuinfo>& menus();

// A menu's title and an item's text in the interface language in force, UTF-8, with their
// access-key marks ("&Start") and the dots of an item that opens a dialog.
std::string title(group g);
std::string text(command c);

// Whether the item can be chosen now (Start, the positions' items, Sounds, Use SAPI 5,
// Environment and Help not during a run, Continue and Save while a position is kept, Go back
// while an older one is; Voice while the voice is allowed and not the SAPI 5 one), whether it
// shows (the SAPI 5 item once the engines have been looked for, the braille keyboard where the
// front end tells the device of key releases, the file items where it can choose files) and its
// check mark.
bool enabled(command c);
bool visible(command c);
bool checked(command c);

// The item of a command, and of a name (nullptr when there is none).
const item& of(command c);
const item* named(const std::string& name);

// Carries out c when it is enabled and visible, and returns true; else does nothing and returns
// false. Start runs the program that start-up was given.
bool run(command c);

}  // namespace menu
