// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include "boxes.h"
#include "braille.h"
#include "session.h"

#include "platform/codepage.h"
#include "platform/profile.h"
#include "platform/screenreader.h"
#include "runtime/sound.h"
#include "speech/engines.h"
#include "speech/service.h"
#include "speech/silent.h"
#include "speech/ttsvar.h"
#include "speech/voicechoice.h"
#include "text/resourcelocalizer.h"

#include <filesystem>

using braille::braillekeys;
using settings::settingsfile;
using sound::sndvolume;
using sound::vandrelsounds;
using speech::voiceallowed;

namespace fs = std::filesystem;

namespace {

// Names compared as the voice list compares them: without regard to case.
bool samename(const std::string& a, const std::string& b)
{
    return codepage::lower(a) == codepage::lower(b);
}

}  // namespace

void loadsettings(bool& usesapi5checked, bool& braillechecked)
{
    if (fs::exists(settingsfile)) {
        voiceallowed = profile::readint(settingsfile, "voice", "voiceallowed", 1) != 0;
        vandrelsounds = profile::readint(settingsfile, "sounds", "vandrelsounds", 1) != 0;
        sndvolume = profile::readint(settingsfile, "sounds", "sndvolume", 0);
        braillekeys = profile::readint(settingsfile, "keyboard", "braillekeys", 0) != 0;
        usesapi5checked = profile::readint(settingsfile, "Voice", "sapi5", 0) != 0;
        braillechecked = braillekeys;
    } else {
        voiceallowed = sapi4available();
        profile::writeint(settingsfile, "voice", "voiceallowed", voiceallowed ? 1 : 0);
    }
}

void savesettings()
{
    profile::writeint(settingsfile, "voice", "voiceallowed", voiceallowed ? 1 : 0);
    profile::writeint(settingsfile, "sounds", "vandrelsounds", vandrelsounds ? 1 : 0);
    profile::writeint(settingsfile, "sounds", "sndvolume", sndvolume);
    profile::writeint(settingsfile, "keyboard", "braillekeys", braillekeys ? 1 : 0);
}

void loadvoicesettings()
{
    if (!voiceallowed)
        return;
    // Without an engine there is nothing to choose in (a settings file from another machine).
    if (!ttsenum)
        return;
    const std::string person = profile::readstring(settingsfile, "Voice", "person", "");
    if (person.empty())
        return;
    // Silent headless runs keep the user's voice for the next real run; a "Silent" that earlier
    // versions stored from such a run names no voice, so the first voice is chosen as on a
    // first start.
    if (standinspeech() || samename(person, silent::voicename))
        return;
    const auto& voices = voicechoice::voices;
    int found = -1;
    for (int i = 0; i < static_cast<int>(voices.size()) && found < 0; ++i)
        if (samename(voices[i], person))
            found = i;
    if (found < 0) {
        showmessage(message(43) + " " + person);
        session::haltprogram();
    }
    voicechoice::choose(found);
    voicelistClick();
    selectvoice();
    // Each slider clamps the value to its range; each move gives it to the engine.
    voicechoice::setvalue(voicechoice::pitch, profile::readint(settingsfile, "Voice", "pitch", 0));
    voicechoice::setvalue(voicechoice::speed, profile::readint(settingsfile, "Voice", "speed", 0));
    voicechoice::setvalue(voicechoice::volume, profile::readint(settingsfile, "Voice", "volume", 255));
}

void savevoicesettings()
{
    // The silent engines stand in for the user's voice, which stays stored as it is.
    if (standinspeech())
        return;
    const int chosen = voicechoice::chosen;
    profile::writestring(settingsfile, "Voice", "person",
                         chosen >= 0 ? voicechoice::voices[chosen] : std::string());
    profile::writeint(settingsfile, "Voice", "pitch", voicechoice::sliders[voicechoice::pitch].value);
    profile::writeint(settingsfile, "Voice", "speed", voicechoice::sliders[voicechoice::speed].value);
    profile::writeint(settingsfile, "Voice", "volume", voicechoice::sliders[voicechoice::volume].value);
}

void loadscreenreadersettings()
{
    const long long mode = profile::readint(settingsfile, "screenreader", "mode", 0);
    screenreader::mode = mode >= 0 && mode <= 2 ? static_cast<screenreader::sharing>(mode)
                                                : screenreader::sharing::shared;
}

void savescreenreadersettings()
{
    profile::writeint(settingsfile, "screenreader", "mode", static_cast<int>(screenreader::mode));
}
