// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "boxes.h"
#include "braille.h"
#include "keeping.h"
#include "look.h"
#include "mainkeys.h"
#include "settings.h"

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/places.h"
#include "platform/profile.h"
#include "platform/screenreader.h"
#include "platform/sound.h"
#include "platform/trace.h"
#include "runtime/memory.h"
#include "runtime/screen.h"
#include "runtime/sound.h"
#include "runtime/vdrcommands.h"
#include "speech/service.h"
#include "speech/ttsvar.h"
#include "speech/voicechoice.h"
#include "text/desktoptexts.h"
#include "text/keytables.h"
#include "text/resourcelocalizer.h"

#include <filesystem>
#include <fstream>

using braille::braillekeys;
using braille::pendingprefix;
using keytables::brltablefile;
using keytables::keynamefile;
using mainwindow::programstarted;
using memory::ram;
using settings::settingsfile;
using sound::sndvolume;
using sound::vandrelsounds;
using speech::usesapi5;
using speech::voiceallowed;
using speech::voiceready;

namespace session {

bool running = false;
bool voiceitem = false;
bool sapi5item = false;
bool sapi5checked = false;
bool braillechecked = false;
std::string caption;
bool startupended = false;
bool halted = false;
bool closed = false;
bool soundless = false;
std::function<void()> program;
std::unique_ptr<TDXSound> dxsound;
std::unique_ptr<TDXWaveList> wavelist;

namespace {

sessionhost* host = nullptr;
// The run's data file: opened around each run when it exists; nothing reads it.
std::ifstream datafile;

sessionhost& front()
{
    if (!host)
        throw std::logic_error("the device has no front end around it");
    return *host;
}

void setrunitems(bool enabled)
{
    running = !enabled;
    voiceitem = enabled;
    menuchanged();
}

// Loads the wave bank; without sounds.dat it says so and ends the program.
void loadsounds()
{
    const std::string bank = places::datafile("sounds.dat");
    if (!std::filesystem::exists(bank)) {
        showmessage(message(42) + " sounds.dat");
        startupended = true;
        return;
    }
    wavelist->load(bank);
}

// Makes every wait of a run in progress unwind.
void unwindrun()
{
    messages::requestend();
    front().closemodals();
}

// Releases the sound objects and ends the program without writing ram.dat.
void stop()
{
    freesound();
    closed = true;
    unwindrun();
    front().quit();
}

void signal(double first, double second)
{
    vdrcommands::play(&first, 1, 50, 3);
    vdrcommands::play(&second, 1, 50, 3);
}

}  // namespace

void sethost(sessionhost* h)
{
    host = h;
}

void menuchanged()
{
    if (host)
        host->menuchanged();
}

void showcommand(menu::command c)
{
    front().showcommand(c);
}

void lookchanged()
{
    // Without a front end no device runs whose settings could be stored.
    if (!host)
        return;
    look::save();
    host->lookchanged();
    host->menuchanged();
}

bool keyreleases()
{
    return !host || host->keyreleases();
}

bool choosesfiles()
{
    return host && host->choosesfiles();
}

void reset()
{
    freesound();
    running = voiceitem = sapi5item = sapi5checked = braillechecked = false;
    caption.clear();
    startupended = halted = closed = false;
    datafile.close();
    datafile.clear();
}

void FormCreate(const std::string& executable, std::function<void()> hosted, const positions::layout* layout)
{
    reset();
    program = std::move(hosted);
    voicechoice::reset();
    // The key echo marks capitals with the device's note.
    speech::capitalnote = capitalsignal;
    try {
        loadlanguage();
        caption = windowcaption(executable, message(1));
        front().showtexts();

        screen::clear();

        voiceready = false;
        usesapi5 = false;
        programstarted = false;
        voiceallowed = false;
        vandrelsounds = true;
        sndvolume = 0;
        braillekeys = false;

        initsapi4();
        sapi5item = true;
        bool sapi5 = false;
        bool braille = false;
        loadsettings(sapi5, braille);
        loadscreenreadersettings();
        look::load();
        front().settingsloaded();
        sapi5checked = sapi5;
        braillechecked = braille;
        usesapi5 = voiceready = sapi5checked;
        voiceitem = voiceallowed && !sapi5checked;
        menuchanged();

        ram.fill(0);
        loadram();
        if (layout)
            keeping::start(*layout, places::statefile("position.pos"));

        dxsound = soundless ? TDXSound::opensilent() : TDXSound::open();
        // Speech plays through the same output as the sounds.
        if (audiodest)
            audiodest->setoutput(dxsound.get());
        wavelist = std::make_unique<TDXWaveList>(*dxsound);
        sound::wavelist = wavelist.get();
        loadsounds();
        if (startupended)
            return;

        brltablefile = places::datafile("czech.ebt");
        loadbrltable();
        pendingprefix.clear();
        keynamefile = places::datafile(message(24) + ".eky");
        loadkeynames();
    } catch (const std::exception& e) {
        showerror(e.what());
    }
}

void makevoices()
{
    openvoices([] { return profile::readint(settingsfile, "voice", "voiceallowed", 1) != 0; },
               [](const std::exception& e) { showerror(e.what()); });
}

void closevoices()
{
    ::closevoices();
}

void StartsubmenuClick(const std::function<void()>& program)
{
    if (running)
        return;
    setrunitems(false);
    try {
        if (!sapi5checked) {
            // The SAPI 4 voice is made ready at the first run.
            if (voiceallowed)
                loadvoicesettings();
            if (!voiceready && voiceallowed) {
                selectvoice();
                savevoicesettings();
                loadvoicesettings();
            }
        }
        if (const std::string data = places::statefile("data.dta"); std::filesystem::exists(data))
            datafile.open(data);
        programstarted = true;
        vdrcommands::runinit();
        program();
        vdrcommands::print(message(25), 0);
        datafile.close();
        datafile.clear();
        setrunitems(true);
        trace::end();
        front().runfinished(false);
    } catch (const runaborted&) {
        // The program is ending; the front end has done its part already.
    } catch (const std::exception& e) {
        showerror(e.what());
        front().runfinished(true);
    }
}

void exitsubmenuClick()
{
    if (!running) {
        keeping::flush();
        saveram();
        front().closewindow();
    } else {
        endprocess();
    }
}

void endprocess()
{
    keeping::flush();
    saveram();
    stop();
}

void haltprogram()
{
    halted = true;
    stop();
    throw runaborted{};
}

void freesound()
{
    // The runtime checks the bank before every use, so nothing sounds once it is gone.
    sound::wavelist = nullptr;
    if (audiodest)
        audiodest->setoutput(nullptr);
    wavelist.reset();
    dxsound.reset();
}

bool closerequested()
{
    if (closed)
        return true;
    try {
        keeping::flush();
        saveram();
        freesound();
    } catch (const std::exception& e) {
        // ram.dat could not be written: this ending stops and the program goes on.
        showerror(e.what());
        return false;
    }
    closed = true;
    // Closed during a run: every wait of the run unwinds, then the front end leaves its loop.
    if (running)
        unwindrun();
    front().quit();
    return true;
}

void usesapi5submenuClick()
{
    const bool on = !sapi5checked;
    sapi5checked = on;
    usesapi5 = on;
    voiceready = on;
    voiceitem = !on;
    menuchanged();
    profile::writeint(settingsfile, "Voice", "SAPI5", on ? 1 : 0);
    const double first = on ? 400 : 600, second = on ? 600 : 400;
    signal(first, second);
}

void braillekeyboarditemClick()
{
    if (braillechecked) {
        braillechecked = false;
        menuchanged();
        signal(600, 400);
    } else {
        signal(400, 600);
        braillechecked = true;
        menuchanged();
    }
    braillekeys = braillechecked;
    savesettings();
}

void VoicesubmenuClick()
{
    if (!voiceallowed) {
        showmessage(message(18));
        return;
    }
    // Allowed by a settings file from elsewhere, but this machine has no engine to choose from.
    if (!ttsenum) {
        showmessage(message(40));
        return;
    }
    if (!voiceready) {
        selectvoice();
        savevoicesettings();
    }
    loadvoicesettings();
    if (front().voicedialog()) {
        savevoicesettings();
        loadvoicesettings();
        speakwait(message(19));
    } else {
        speakwait(caption);
    }
}

}  // namespace session

std::string windowcaption(const std::string& executable, const std::string& title)
{
    const std::filesystem::path name = std::filesystem::path(executable).filename();
    return name.stem().string() + " - " + title;
}

namespace session {

void soundssubmenuClick()
{
    sessionhost::soundchoice choice{voiceallowed, vandrelsounds, sndvolume};
    if (!front().soundsdialog(choice)) {
        sndvolume = choice.shown;
        return;
    }
    if (choice.voice && !voiceallowed) {
        if (ttsenum) {
            listvoices();
            selectvoice();
            savevoicesettings();
        } else {
            choice.voice = false;
            showmessage(message(40));
        }
    }
    voiceallowed = choice.voice;
    voiceitem = voiceallowed;
    menuchanged();
    vandrelsounds = choice.sounds;
    savesettings();
}

void environmentsubmenuClick()
{
    bool changed = false;
    // Cancelled, nothing is stored and nothing restored: a language picked stays in force for
    // the texts looked up from now on, until the program ends.
    if (!front().languagedialog(changed))
        return;
    savelanguage();
    if (changed)
        showmessage(message(6));
}

void continueClick()
{
    if (running || !keeping::cancontinue())
        return;
    keeping::continuerun();
    StartsubmenuClick(program);
}

void gobackClick()
{
    if (running || !keeping::cangoback())
        return;
    keeping::goback();
    menuchanged();
    // The player hears where the game now stands: the last line the screen shows there.
    const auto& lines = screen::lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const auto end = it->find_last_not_of(' ');
        if (end != std::string::npos) {
            speaknowait(it->substr(0, end + 1));
            break;
        }
    }
}

void savepositionClick()
{
    std::string file;
    if (running || !keeping::cancontinue() || !host || !host->choosefile(true, file))
        return;
    if (!keeping::saveto(file))
        showerror(desktoptexts::filled(desktoptexts::positionunsaved, file));
}

void loadpositionClick()
{
    std::string file;
    if (running || !host || !host->choosefile(false, file))
        return;
    const positionfile::refusal why = keeping::loadfrom(file);
    if (why != positionfile::refusal::none)
        showerror(keeping::refusaltext(why));
    menuchanged();
}

void sharingitemClick(int mode)
{
    screenreader::mode = static_cast<screenreader::sharing>(mode);
    savescreenreadersettings();
}

}  // namespace session
