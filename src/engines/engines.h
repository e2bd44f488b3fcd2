// SPDX-License-Identifier: GPL-3.0-or-later
// The speech engines of the native front ends (the desktop and the terminal), for
// usespeechengines: "espeak", eSpeak NG in the SAPI 4 slot and speech-dispatcher in the SAPI 5
// slot (the product); "speechd", speech-dispatcher in both. With speech-dispatcher, the SAPI 5
// voice starts connecting to the daemon at once, in the background.
#pragma once

#include <string>

namespace nativeengines {

// Registers the engines named; false for a name there is none of.
bool use(const std::string& name);

}  // namespace nativeengines
