// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses the engines that stand behind the two speech slots of this program instance.
#pragma once

#include <string>

// A front end's own engines, chosen by name: registers them in the two slots
// (sapi4::registerclasses, sapi5::registerclass) and returns true, or returns false for a name
// it has none of. The native front ends' are engines/engines.h, the web page's
// web/speech/webengines.h.
using platformengines = bool (*)(const std::string& name);

// "none": the silent engines in both slots; any other name is the front end's, asked of
// platform. Returns false for a name neither knows.
bool usespeechengines(const std::string& name, platformengines platform);

// True while the silent engines stand in for speech ("none"). They are no voice the user chose:
// their voice is never stored as the settings' voice, and a stored voice is not missing because
// the run is silent.
bool standinspeech();
