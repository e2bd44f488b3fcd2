// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses the engines that stand behind the two speech slots of this program instance.
#pragma once

#include <string>

// "none": the silent engines in both slots; any other name is the platform's.
// Returns false for an unknown name.
bool usespeechengines(const std::string& name);

// The platform's engines by name; false for a name it has none of.
// The desktop (desktopengines.cpp): "espeak", eSpeak NG in the SAPI 4 slot and speech-dispatcher
// in the SAPI 5 slot (the product); "speechd", speech-dispatcher in both. With speech-dispatcher,
// the SAPI 5 voice starts connecting to the daemon at once, in the background.
// The web page (webengines.cpp): "browser", eSpeak NG in the page in the SAPI 4 slot and the
// browser's own voices in the SAPI 5 slot.
bool useplatformengines(const std::string& name);

// True while the silent engines stand in for speech ("none"). They are no voice the user chose:
// their voice is never stored as the settings' voice, and a stored voice is not missing because
// the run is silent.
bool standinspeech();
