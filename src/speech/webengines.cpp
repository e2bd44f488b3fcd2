// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's engines: eSpeak NG in the page.
#include "engines.h"

#include "browservoice.h"
#include "pagespeech.h"
#include "sapi4.h"
#include "sapi5.h"

bool useplatformengines(const std::string& name)
{
    if (name != "browser")
        return false;
    sapi4::registerclasses({&pagespeech::createenum, &pagespeech::createaudiodest});
    sapi5::registerclass(&browservoice::createvoice);
    return true;
}
