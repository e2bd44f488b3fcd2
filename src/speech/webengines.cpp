// The engines of the web page: "browser" is eSpeak NG in the page in the SAPI 4 slot and the
// browser's own voices in the SAPI 5 slot; "none" is the silent engines in both.
#include "engines.h"

#include "browservoice.h"
#include "pagespeech.h"
#include "sapi4.h"
#include "sapi5.h"
#include "silent.h"

namespace {
bool standin = false;
}

bool usespeechengines(const std::string& name)
{
    if (name == "browser") {
        sapi4::registerclasses({&pagespeech::createenum, &pagespeech::createaudiodest});
        sapi5::registerclass(&browservoice::createvoice);
    } else if (name == "none") {
        sapi4::registerclasses({&silent::createenum, &silent::createaudiodest});
        sapi5::registerclass(&silent::createvoice);
    } else {
        return false;
    }
    standin = name == "none";
    return true;
}

bool standinspeech()
{
    return standin;
}
