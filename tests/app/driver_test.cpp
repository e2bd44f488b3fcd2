// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

TEST(Driver, ScriptUsedUpWhileTheProgramWaits)
{
    // The game asks its first question and waits for a key that never comes.
    const auto r = runheadless("");
    EXPECT_EQ(r.status, 1) << r.stderrtext;
    ASSERT_FALSE(r.prints().empty());
    EXPECT_EQ(r.prints().back(), "chceš instrukce?");
    EXPECT_EQ(r.screen.size(), 24u);
    EXPECT_EQ(r.screen[2], "chceš instrukce?" + std::string(64, ' '));
    // Ended as a user closes the window: the memory image is written.
    EXPECT_TRUE(std::ifstream(r.folder + "/ram.dat").good());
}

TEST(Driver, KeysAndEntriesReachTheProgramThroughTheWindows)
{
    const auto r = runheadless("key x\ntype inventář\nclose\ntype Inventář\n");
    EXPECT_EQ(r.status, 1) << r.stderrtext;
    std::vector<std::string> seen;
    for (const auto& e : r.trace)
        if (e.event() == "inkey" || e.event() == "input")
            seen.push_back(e.event() + ":" + e["value"]);
    const std::vector<std::string> expected = {"inkey:x", "input:inventář", "input:Inventář"};
    EXPECT_EQ(seen, expected);
    const auto p = r.prints();
    // The closed dialog leaves the command as it was, so the inventory is listed twice.
    EXPECT_EQ(std::count(p.begin(), p.end(), ";nic sebou neneseš."), 2);
    EXPECT_EQ(std::count(p.begin(), p.end(), "nelze provést."), 1);
}

TEST(Driver, DialogWaitsWithoutTakingTheShowing)
{
    // The entry typed after "dialog" goes into the dialog that "dialog" waited for.
    const auto r = runheadless("key n\ndialog\ntype z\ndialog\n");
    EXPECT_EQ(r.status, 1) << r.stderrtext;
    const auto p = r.prints();
    EXPECT_NE(std::find(p.begin(), p.end(), "jsi na západní straně lesa. je zde bránka. můžeš jít na východ a na západ."),
              p.end());
}

TEST(Driver, AnErrorEscapingTheRunEndsWithStatusThree)
{
    // A damaged bank is reported at start-up; the title's first note then finds no wave.
    headlessoptions o;
    o.files = {{"sounds.dat", "not a wave bank"}};
    const auto r = runheadless("key n\n", o);
    EXPECT_EQ(r.status, 3) << r.stderrtext;
    std::vector<std::string> errors;
    for (const auto& e : r.trace)
        if (e.event() == "error")
            errors.push_back(e["text"]);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("sounds.dat"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1], "Wave not found: snd13");
    const auto p = r.prints();
    EXPECT_EQ(std::count(p.begin(), p.end(), "hotovo"), 0);
}

TEST(Driver, AnEndingThatCannotWriteTheMemoryIsTracedAndEndsWithStatusThree)
{
    // A folder where the temporary image must go makes the write fail, even as root.
    headlessoptions o;
    o.folders = {"ram.dat.tmp"};
    o.timeoutms = 20000;
    const auto r = runheadless("key n\n", o);
    EXPECT_EQ(r.status, 3) << r.stderrtext;
    ASSERT_FALSE(r.trace.empty());
    EXPECT_EQ(r.trace.back().event(), "error");
    EXPECT_NE(r.trace.back()["text"].find("ram.dat"), std::string::npos) << r.trace.back()["text"];
}

// Speaking runs put speech-dispatcher in the SAPI 5 slot: a daemon that cannot be reached keeps
// the tests from starting one of their own.
const std::map<std::string, std::string> speakingenv = {{"SPEECHD_ADDRESS", "unix_socket:/nonexistent/speechd"}};

TEST(Driver, AProgramThatStopsItselfWithAMessageEndsWithStatusFour)
{
    // A copy of the executable with no wave bank beside it and none installed.
    tempfolder lone;
    std::filesystem::create_directories(lone / "bin");
    std::filesystem::copy_file(VANDREL_RUN_DIR "/vandrel", lone / "bin" / "vandrel");
    headlessoptions nobank;
    nobank.executable = (lone / "bin" / "vandrel").string();
    nobank.env = {{"HOME", (lone / "home").string()}, {"XDG_STATE_HOME", ""}, {"XDG_CONFIG_HOME", ""}};
    // A voice gone from a real engine; the silent engines of a default run would not miss it.
    headlessoptions novoice;
    novoice.args = {"--fast", "--speech", "espeak"};
    novoice.env = speakingenv;
    novoice.files = {{"vandrel.ini", "[voice]\nvoiceallowed=1\n[Voice]\nperson=Nobody\n"}};
    for (const auto& [what, o, text] :
         {std::tuple{"no wave bank", nobank, "Nelze nalézt soubor sounds.dat"},
          std::tuple{"a stored voice that is gone", novoice, "Nelze nalézt hlas uvedený v ini souboru: Nobody"}}) {
        const auto r = runheadless("key n\ntype v\n", o);
        EXPECT_EQ(r.status, 4) << what << ": " << r.stderrtext;
        std::vector<std::string> messages;
        for (const auto& e : r.trace)
            if (e.event() == "message")
                messages.push_back(e["text"]);
        EXPECT_EQ(messages, std::vector<std::string>{text}) << what;
        EXPECT_NE(r.stderrtext.find(std::string("stopped: ") + text), std::string::npos) << r.stderrtext;
        EXPECT_FALSE(std::ifstream(r.folder + "/ram.dat").good()) << what;
    }
}

namespace {

std::string readfile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(Driver, SilentAndSpeakingRunsShareOneSettingsFile)
{
    // The settings file is handed from run to run, as a user's one file is: a silent headless run
    // never stores its stand-in voice, and a voice stored by a speaking run (as the windows use)
    // is no missing voice to a silent one. A "Silent" stored by earlier versions names no voice.
    const std::vector<std::string> silent = {"--fast"}, speaking = {"--fast", "--speech", "espeak"};
    std::string ini;
    for (const auto& [what, args, start] :
         {std::tuple{"silent, first start", silent, std::string()},
          std::tuple{"speaking after silent", speaking, std::string()},
          std::tuple{"silent after speaking", silent, std::string()},
          std::tuple{"speaking with Silent stored", speaking, std::string("[Voice]\nperson=Silent\n")}}) {
        headlessoptions o;
        o.args = args;
        if (args == speaking)
            o.env = speakingenv;
        if (!start.empty())
            ini = start;
        if (!ini.empty())
            o.files = {{"vandrel.ini", ini}};
        const auto r = runheadless("key n\n", o);
        EXPECT_EQ(r.status, 1) << what << ": " << r.stderrtext;
        const std::string before = ini;
        ini = readfile(r.folder + "/vandrel.ini");
        EXPECT_EQ(ini.find("person=Silent"), std::string::npos) << what << ":\n" << ini;
        if (args == silent && before.find("person=") != std::string::npos) {
            EXPECT_EQ(ini, before) << what;
        }
        if (args == speaking) {
            EXPECT_NE(ini.find("person="), std::string::npos) << what << ":\n" << ini;
        }
    }
}

TEST(Driver, NoSoundDeviceLeavesStandardErrorQuiet)
{
    // ALSA is asked for a card that no machine has: its library and OpenAL Soft would report each
    // step of the failure, and Qt's offscreen platform warns of every window of a fixed size.
    headlessoptions o;
    o.files = {{"alsoft.conf", "[general]\ndrivers = alsa\n[alsa]\ndevice = hw:99\n"}};
    o.env = {{"ALSOFT_DRIVERS", ""}, {"ALSOFT_CONF", "alsoft.conf"}, {"XDG_RUNTIME_DIR", ""}};
    const auto r = runheadless("key n\n", o);
    EXPECT_EQ(r.status, 1) << r.stderrtext;
    for (const char* noise : {"ALSA lib", "AL lib", "propagateSizeHints", "XDG_RUNTIME_DIR"})
        EXPECT_EQ(r.stderrtext.find(noise), std::string::npos) << r.stderrtext;
}

TEST(Driver, BadScriptsAndCommandLines)
{
    for (const char* script : {"jump\n", "key NoSuchKey\n", "chord 17\n", "idle soon\n", "close now\n"}) {
        const auto r = runheadless(script);
        EXPECT_EQ(r.status, 2) << script;
        EXPECT_NE(r.stderrtext.find("script.txt:1:"), std::string::npos) << r.stderrtext;
    }
    headlessoptions o;
    o.args = {"--clock", "25:00:00"};
    EXPECT_EQ(runheadless("", o).status, 2);
    o.args = {"--speech", "loud"};
    EXPECT_EQ(runheadless("", o).status, 2);
}

TEST(Driver, CommentsAndBlankLinesAreSkipped)
{
    const auto r = runheadless("# nothing to do\n\n   \n");
    // A line of blanks is not empty: it is an unknown action.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(runheadless("# only a comment\n\nidle 10\n").status, 1);
}
