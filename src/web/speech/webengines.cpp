// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's engines: eSpeak NG in the page and the browser's voices.
#include "webengines.h"

#include "browservoice.h"
#include "pagespeech.h"
#include "speech/sapi4.h"
#include "speech/sapi5.h"

namespace webengines {

bool use(const std::string& name)
{
    if (name != "browser")
        return false;
    sapi4::registerclasses({&pagespeech::createenum, &pagespeech::createaudiodest});
    sapi5::registerclass(&browservoice::createvoice);
    return true;
}

}  // namespace webengines
