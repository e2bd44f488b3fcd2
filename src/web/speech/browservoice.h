// SPDX-License-Identifier: GPL-3.0-or-later
// The SAPI 5 voice of the web page: the browser's own speech synthesis (on Windows the system's
// voices), in the language the page asks for. Each Speak is one utterance; its start and end
// events come back through the core's event queue, and a purge ends every utterance still
// running or queued at once.
#pragma once

#include "speech/sapi5.h"

#include <memory>

namespace browservoice {

std::unique_ptr<TSpVoice> createvoice();
// Called by the page when an utterance started (ended false) or ended, also by an error.
void utterance(int id, bool ended);

}  // namespace browservoice
