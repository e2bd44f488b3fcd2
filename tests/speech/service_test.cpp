// SPDX-License-Identifier: GPL-3.0-or-later
// The speech service over a fake SAPI 4 engine and SAPI 5 voice, with no toolkit: what is spoken
// and waited for, the key echo, the cut-off, the SAPI 5 switch and the stored voice settings.
#include "fakedevice.h"
#include "testport.h"

#include "device/menu.h"
#include "device/session.h"
#include "device/settings.h"
#include "front/device.h"
#include "platform/codepage.h"
#include "platform/profile.h"
#include "platform/screenreader.h"
#include "runtime/sound.h"
#include "speech/service.h"
#include "speech/ttsvar.h"
#include "speech/voicechoice.h"
#include "text/keytables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using keytables::echokeys;
using settings::settingsfile;
using sound::vandrelsounds;
using speech::sapi4speaking;
using speech::sapi5speaking;
using speech::usesapi5;
using speech::voiceallowed;
using speech::voiceready;

namespace fs = std::filesystem;

namespace {

struct SpeechTest : fakedevice {
    frontview shown;
    std::unique_ptr<frontdevice> device;

    void SetUp() override
    {
        fakedevice::SetUp();
        fakelater = [](int ms, std::function<void()> work) { testport::current().later(ms, std::move(work)); };
        keytables::reset();
        echokeys[0] = {'a', "a"};
        echokeys[1] = {'A', "velk\xE9 a"};
        echokeys[2] = {'b', "<emph>b</emph>"};
    }

    // Starts the device as start-up does, over the fakes.
    void start(const std::string& ini = "")
    {
        registerfakes(ini);
        device = std::make_unique<frontdevice>(shown);
        session::FormCreate("/x/vandrel", [] {});
        session::makevoices();
        log.calls.clear();
    }

    void TearDown() override
    {
        session::closevoices();
        session::freesound();
        device.reset();
        fakedevice::TearDown();
    }

    // Makes the voice ready as the first run does.
    void ready()
    {
        session::program = [] {};
        session::StartsubmenuClick(session::program);
        log.calls.clear();
    }
};

using clk = std::chrono::steady_clock;
long long msince(clk::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(clk::now() - t).count();
}

TEST_F(SpeechTest, SpeakwaitWaitsOnlyWhenAudioStartCameInItsFirstPass)
{
    start();
    ready();
    struct row {
        starts start;
        int stopms;
        bool waits;
    };
    for (const row r : {row{starts::at_once, 150, true}, row{starts::late, 150, false}, row{starts::never, 0, false}}) {
        engine->selected->start = r.start;
        engine->selected->stopms = r.stopms;
        const auto t = clk::now();
        speakwait("ahoj");
        EXPECT_EQ(msince(t) >= 150, r.waits) << static_cast<int>(r.start);
        EXPECT_EQ(log.count("TextData ahoj"), 1);
        log.calls.clear();
        // The late notifications come and go.
        messages::waitwhile([&, until = clk::now() + std::chrono::milliseconds(250)] { return clk::now() < until; });
        EXPECT_FALSE(sapi4speaking);
    }
}

TEST_F(SpeechTest, SpeakingNeedsAVoiceAllowedAndATextExceptKeyNames)
{
    start();
    ready();
    speakwait("");
    speaknowait("");
    voiceallowed = false;
    speakwait("x");
    speaknowait("x");
    EXPECT_TRUE(log.calls.empty());
    // Key names still speak while the voice is ready.
    speakkey("a");
    EXPECT_EQ(log.calls, std::vector<std::string>{"TextData a"});
    voiceallowed = true;
    speaknowait("y");
    EXPECT_EQ(log.calls.back(), "TextData y");
    EXPECT_EQ(traced("speak").back(), R"({"event":"speak","engine":"sapi4","text":"y"})");
}

TEST_F(SpeechTest, SpeakkeyRules)
{
    start();
    ready();
    vandrelsounds = false;  // the capital's note is still traced
    struct row {
        std::string text, spoken;
        bool note;
    };
    const row rows[] = {{std::string(1, '\0'), "", false},
                        {"", "", false},
                        {"ab", "TextData a", false},
                        {"A", "TextData velk\xC3\xA9 a", true},
                        {"Ab", "TextData velk\xC3\xA9 a", false},
                        {"\xC8", "", true},  // Č: a capital with no key name
                        {"z", "", false}};
    for (const row& r : rows) {
        log.calls.clear();
        const auto notes = traced("play").size();
        speakkey(r.text);
        std::vector<std::string> expected;
        if (!r.spoken.empty())
            expected.push_back(codepage::fromutf8(r.spoken));
        EXPECT_EQ(log.calls, expected) << r.text;
        EXPECT_EQ(traced("play").size(), notes + (r.note ? 1 : 0)) << r.text;
    }
    EXPECT_EQ(traced("play").back(), R"({"event":"play","notes":[2000],"duration":20,"octave":1})");

    // SAPI 5: key names go as markup and are not waited for.
    usesapi5 = true;
    voice->endms = -1;
    log.calls.clear();
    speakkey("b");
    EXPECT_EQ(log.calls, std::vector<std::string>{"Speak 9 <emph>b</emph>"});
    // Not ready: nothing at all.
    voiceready = false;
    speakkey("A");
    EXPECT_EQ(log.calls.size(), 1u);
}

// Beside a screen reader that speaks everything the voice is quiet, but for the typed characters
// when the reader leaves those unsaid.
TEST_F(SpeechTest, BesideAReaderThatSpeaksAllOnlyTheTypingItLeavesIsSaid)
{
    start();
    ready();
    struct row {
        screenreader::sharing mode;
        bool typingunheard, typed, spoken;
    };
    const row rows[] = {
        {screenreader::sharing::readerspeaks, false, true, false},
        {screenreader::sharing::readerspeaks, true, true, true},
        {screenreader::sharing::readerspeaks, true, false, false},  // what Backspace removed, an arrow's reading
        {screenreader::sharing::shared, true, false, true},
    };
    for (const row& r : rows) {
        screenreader::reset();
        screenreader::running = true;
        screenreader::mode = r.mode;
        screenreader::typingunheard = r.typingunheard;
        log.calls.clear();
        speakkey("a", r.typed);
        speakwait("line");
        EXPECT_EQ(log.calls.size(), r.mode == screenreader::sharing::shared ? 2u : r.spoken ? 1u : 0u)
            << static_cast<int>(r.mode) << r.typingunheard << r.typed;
        EXPECT_EQ(!log.calls.empty() && log.calls.front() == "TextData a", r.spoken);
    }
    screenreader::reset();
}

TEST_F(SpeechTest, StopspeechInBothModes)
{
    start();
    ready();
    // Nothing is speaking: nothing to reset.
    stopspeech();
    EXPECT_TRUE(log.calls.empty());

    // A key during a print's speech ends its wait through the engine's AudioStop.
    engine->selected->stopms = -1;
    testport::current().later(50, [] { stopspeech(); });
    const auto t = clk::now();
    speakwait("dlouhy text");
    EXPECT_LT(msince(t), 5000);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"TextData dlouhy text", "AudioReset"}));
    EXPECT_FALSE(sapi4speaking);

    // Speaking but not ready (SAPI 5 was switched off): no reset.
    sapi4speaking = true;
    voiceready = false;
    log.calls.clear();
    stopspeech();
    EXPECT_TRUE(log.calls.empty());
    sapi4speaking = false;

    // SAPI 5: a purge, which ends the stream that speakwait waits for.
    usesapi5 = true;
    voice->endms = -1;
    testport::current().later(50, [] { stopspeech(); });
    speakwait("pet");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Speak 1 pet", "Speak 2 "}));
    EXPECT_FALSE(sapi5speaking);
    // With SAPI 5 the voice switch is not consulted, and an empty text is still handed over.
    voiceallowed = false;
    log.calls.clear();
    speaknowait("");
    speakwait("");
    EXPECT_EQ(log.calls, std::vector<std::string>{"Speak 1 "});
}

TEST_F(SpeechTest, SwitchToggledTwiceComesBackWithTheRisingThenFallingPair)
{
    start("[voice]\nvoiceallowed=1\n");
    EXPECT_TRUE(menu::enabled(menu::command::voice));
    menu::run(menu::command::sapi5);
    EXPECT_TRUE(usesapi5 && voiceready);
    EXPECT_FALSE(menu::enabled(menu::command::voice));
    EXPECT_NE(ini().find("SAPI5=1"), std::string::npos);
    menu::run(menu::command::sapi5);
    EXPECT_FALSE(usesapi5 || voiceready || menu::checked(menu::command::sapi5));
    EXPECT_TRUE(menu::enabled(menu::command::voice));
    EXPECT_NE(ini().find("SAPI5=0"), std::string::npos);
    std::vector<std::string> notes;
    for (const auto& l : traced("play"))
        notes.push_back(l.substr(l.find('[') + 1, 3));
    EXPECT_EQ(notes, (std::vector<std::string>{"400", "600", "600", "400"}));
}

TEST_F(SpeechTest, StoredVoiceSettingsAreAppliedAndAMissingVoiceEndsTheProgram)
{
    start("[voice]\nvoiceallowed=1\n[Voice]\nperson=jakub\npitch=99999\nspeed=200\nvolume=128\n");
    session::program = [] {};
    session::StartsubmenuClick(session::program);
    EXPECT_EQ(engine->selected->name(), "Jakub");
    EXPECT_EQ(voicechoice::sliders[voicechoice::pitch].value, 100);
    EXPECT_EQ(log.count("Inject \\Pit=100\\"), 1);
    EXPECT_EQ(log.count("Inject \\Spd=200\\"), 1);
    EXPECT_EQ(log.count("Inject \\Vol=32768\\"), 1);
    EXPECT_FALSE(messages::ending());

    profile::writestring(settingsfile, "Voice", "person", "Karel");
    session::StartsubmenuClick(session::program);
    EXPECT_TRUE(messages::ending());
    ASSERT_FALSE(traced("message").empty());
    EXPECT_NE(traced("message").back().find("Karel"), std::string::npos);
    EXPECT_FALSE(fs::exists("ram.dat"));
}

}  // namespace
