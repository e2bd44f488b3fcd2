// SPDX-License-Identifier: GPL-3.0-or-later
// How the text screen is shown to a user with low vision: its zoom and its high contrast, changed
// by the menu's items and their keys and kept in the settings file (section view, keys zoom, in
// percent from 100 to 400, and contrast, 0 or 1; anything else gives 100 and no contrast). Every
// front end that draws the screen draws it in this look (sessionhost::lookchanged).
#pragma once

namespace look {

// The steps of the zoom keys, in percent of the front end's normal font. A zoom stored in the
// settings file may lie between two steps.
inline constexpr int zoomsteps[] = {100, 125, 150, 200, 250, 300, 400};
inline constexpr int minzoom = 100;
inline constexpr int maxzoom = 400;

// The zoom in percent, from minzoom to maxzoom.
extern int zoom;
// Light text on a black background.
extern bool contrast;
// Back to the start: 100 %, no contrast.
void reset();

// The step above (below) percent; percent itself beyond the last (first) step.
int larger(int percent);
int smaller(int percent);

// Sets the zoom (kept within minzoom and maxzoom) and the contrast. A change is stored and the
// front end told of it (session::lookchanged).
void set(int percent, bool highcontrast);
// One step larger, one step smaller, back to 100 %, the contrast kept; the contrast switched.
void zoomin();
void zoomout();
void zoomreset();
void switchcontrast();

// Reads the look from the settings file, and writes it there.
void load();
void save();

}  // namespace look
