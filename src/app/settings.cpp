#include "settings.h"

#include "shell/errorbox.h"
#include "shell/view.h"
#include "mainwindow.h"

#include "device/braille.h"

#include "platform/profile.h"
#include "platform/screenreader.h"
#include "text/resourcelocalizer.h"
#include "runtime/sound.h"
#include "dialogs/voicedialog.h"
#include "speech/engines.h"
#include "speech/service.h"
#include "speech/silent.h"
#include "speech/ttsvar.h"
#include "dialogs/voices.h"
#include "desktop/qtext.h"

#include <QListWidget>
#include <QSlider>

#include <filesystem>

using braille::braillekeys;
using settings::settingsfile;
using sound::sndvolume;
using sound::vandrelsounds;
using speech::voiceallowed;

namespace fs = std::filesystem;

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
    const QString wanted = qtext(person);
    // Silent headless runs keep the user's voice for the next real run; a "Silent" that earlier
    // versions stored from such a run names no voice, so the first voice is chosen as on a
    // first start.
    if (standinspeech() || wanted.compare(QString(silent::voicename), Qt::CaseInsensitive) == 0)
        return;
    QListWidget* list = Form4->voicelist;
    int found = -1;
    for (int i = 0; i < list->count() && found < 0; ++i)
        if (list->item(i)->text().compare(wanted, Qt::CaseInsensitive) == 0)
            found = i;
    if (found < 0) {
        showmessage(message(43) + " " + person);
        Form1->haltprogram();
        return;
    }
    Form4->choose(found);
    voicelistClick();
    selectvoice();
    // Each slider clamps the value to its range; each move gives it to the engine.
    Form4->pitchtb->setValue(profile::readint(settingsfile, "Voice", "pitch", 0));
    Form4->speedtb->setValue(profile::readint(settingsfile, "Voice", "speed", 0));
    Form4->volumetb->setValue(profile::readint(settingsfile, "Voice", "volume", 255));
}

void savevoicesettings()
{
    // The silent engines stand in for the user's voice, which stays stored as it is.
    if (standinspeech())
        return;
    const QListWidgetItem* item = Form4->voicelist->currentItem();
    profile::writestring(settingsfile, "Voice", "person", item ? cptext(item->text()) : std::string());
    profile::writeint(settingsfile, "Voice", "pitch", Form4->pitchtb->value());
    profile::writeint(settingsfile, "Voice", "speed", Form4->speedtb->value());
    profile::writeint(settingsfile, "Voice", "volume", Form4->volumetb->value());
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

void loadviewsettings()
{
    const int zoom = profile::readint(settingsfile, "view", "zoom", view::minzoom);
    const int contrast = profile::readint(settingsfile, "view", "contrast", 0);
    view::zoom = zoom >= view::minzoom && zoom <= view::maxzoom ? zoom : view::minzoom;
    view::contrast = contrast == 1;
}

void saveviewsettings()
{
    profile::writeint(settingsfile, "view", "zoom", view::zoom);
    profile::writeint(settingsfile, "view", "contrast", view::contrast ? 1 : 0);
}
