// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines.h"

#include "sapi4.h"
#include "sapi5.h"
#include "silent.h"

namespace {
bool standin = false;
}

bool usespeechengines(const std::string& name, platformengines platform)
{
    if (name == "none") {
        sapi4::registerclasses({&silent::createenum, &silent::createaudiodest});
        sapi5::registerclass(&silent::createvoice);
    } else if (!platform || !platform(name)) {
        return false;
    }
    standin = name == "none";
    return true;
}

bool standinspeech()
{
    return standin;
}
