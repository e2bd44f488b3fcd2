// Chooses the engines that stand behind the two speech slots of this program instance.
#pragma once

#include <string>

// "espeak": eSpeak NG in the SAPI 4 slot, speech-dispatcher in the SAPI 5 slot (the product);
// "speechd": speech-dispatcher in both; "none": the silent engines in both. With
// speech-dispatcher, the SAPI 5 voice starts connecting to the daemon at once, in the background.
// Returns false for an unknown name.
bool usespeechengines(const std::string& name);

// True while the silent engines stand in for speech ("none"). They are no voice the user chose:
// their voice is never stored as the settings' voice, and a stored voice is not missing because
// the run is silent.
bool standinspeech();
