// SPDX-License-Identifier: GPL-3.0-or-later
// The SAPI 4 engine of the web page: eSpeak NG compiled to WebAssembly, synthesising in a worker of
// the page and played through the page's Web Audio output (the page's speech.js). The modes are
// the desktop's eSpeak NG voices: Czech, Slovak and English, each with its variants. The page
// reports back, in order, when a text's first samples are scheduled, when a text has been
// synthesised, and when everything queued has been heard.
#pragma once

#include "speech/sapi4.h"

#include <memory>

namespace pagespeech {

std::shared_ptr<ITTSEnum> createenum();
std::shared_ptr<IAudioMultiMediaDevice> createaudiodest();

// What the page reports of text id.
enum class event { started = 0, synthesised = 1, drained = 2 };
void report(int id, event what);

}  // namespace pagespeech
