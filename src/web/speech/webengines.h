// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's speech engines, for usespeechengines: "browser", eSpeak NG in the page in the
// SAPI 4 slot and the browser's own voices in the SAPI 5 slot.
#pragma once

#include <string>

namespace webengines {

// Registers the engines named; false for a name there is none of.
bool use(const std::string& name);

}  // namespace webengines
