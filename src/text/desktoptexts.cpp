// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktoptexts.h"

#include "resourcelocalizer.h"

namespace desktoptexts {

namespace {

// One row per caption, one column per language in the order of their bases.
const char* const texts[count][catalogue::languagecount] = {
    {"Čtečka &obrazovky", "Screen &reader", "Čítačka &obrazovky"},
    {"&Sdílet řeč se čtečkou", "&Share speech with the screen reader", "&Zdieľať reč s čítačkou"},
    {"&Vše čte čtečka", "Screen reader &reads everything", "&Všetko číta čítačka"},
    {"&Mluvit jako bez čtečky", "Speak as &without a screen reader", "&Hovoriť ako bez čítačky"},
    {"Z&většit obrazovku", "Zoom &in", "Z&väčšiť obrazovku"},
    {"Z&menšit obrazovku", "Zoom &out", "Z&menšiť obrazovku"},
    {"&Normální velikost", "&Normal size", "&Normálna veľkosť"},
    {"Vysoký &kontrast", "High &contrast", "Vysoký &kontrast"},
};

}  // namespace

const char* text(id which)
{
    const int lang = catalogue::languagebase / 1000 - 1;
    return texts[which][lang >= 0 && lang < catalogue::languagecount ? lang : 0];
}

}  // namespace desktoptexts
