// SPDX-License-Identifier: GPL-3.0-or-later
// How the screen is shown, stored in the settings file: section view, keys zoom (percent, 100 to
// 400) and contrast (0 or 1); anything else gives 100 and no contrast. Loading sets view::zoom
// and view::contrast.
#pragma once

void loadviewsettings();
void saveviewsettings();
