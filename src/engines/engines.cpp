// SPDX-License-Identifier: GPL-3.0-or-later
// The native front ends' engines: eSpeak NG and speech-dispatcher.
#include "engines.h"

#include "espeak.h"
#include "speech/sapi4.h"
#include "speech/sapi5.h"
#include "speechd.h"

namespace nativeengines {

bool use(const std::string& name)
{
    if (name == "espeak") {
        sapi4::registerclasses({[] { return espeakng::createenum(); }, &espeakng::createaudiodest});
        sapi5::registerclass(&speechd::createvoice, &speechd::whenprepared);
        speechd::prepare();
    } else if (name == "speechd") {
        sapi4::registerclasses({&speechd::createenum, &speechd::createaudiodest});
        sapi5::registerclass(&speechd::createvoice, &speechd::whenprepared);
        speechd::prepare();
    } else {
        return false;
    }
    return true;
}

}  // namespace nativeengines
