// SPDX-License-Identifier: GPL-3.0-or-later
// Which console screen reader speaks beside the terminal edition, read from a made-up /proc, /sys
// and /etc: Speakup with a synthesizer, a Fenrir that reads this terminal, BRLTTY with speech; and
// whether it says the characters typed, as its settings say.
#include "term/readers.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct process {
    std::string pid, ppid, comm;
    std::vector<std::string> args;
    const char* cwd = nullptr;
};

struct file {
    const char* path;
    const char* text;
};

struct machine {
    const char* name;
    bool console;
    const char* speakupsynth;  // null: Speakup not loaded
    std::vector<process> processes;
    const char* brlttyconf;  // null: no /etc/brltty.conf
    const char* expected;
    bool echoes = true;
    std::vector<file> files = {};
};

void write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The program is process 500; its shell 400 was started by process 300.
const process program{"500", "400", "vandrel-term", {"vandrel-term"}};
const process shell{"400", "300", "sh", {"/bin/sh", "play.sh"}};

process fenrir(const std::string& pid, std::vector<std::string> args, const char* cwd = nullptr)
{
    args.insert(args.begin(), {"/usr/bin/python3", "/usr/bin/fenrir"});
    return {pid, "1", "fenrir", args, cwd};
}

const char* const systemfenrir = "etc/fenrirscreenreader/settings/settings.conf";

const machine machines[] = {
    {"nothing runs", false, nullptr, {program, shell}, nullptr, ""},
    {"Speakup speaks on a console", true, "soft", {program, shell}, nullptr, "Speakup"},
    {"Speakup with its key echo off", true, "soft", {program, shell}, nullptr, "Speakup", false,
     {{"sys/accessibility/speakup/key_echo", "0\n"}}},
    {"Speakup without a synthesizer is quiet", true, "none", {program, shell}, nullptr, ""},
    {"Speakup reads no pseudo-terminal", false, "soft", {program, shell}, nullptr, ""},
    {"Fenrir's terminal that the program runs in", false, nullptr, {program, shell, fenrir("300", {"-e"})}, nullptr,
     "Fenrir", false},
    {"Fenrir's echo on in the system's settings", false, nullptr, {program, shell, fenrir("300", {"-e"})}, nullptr,
     "Fenrir", true, {{systemfenrir, "[keyboard]\ncharEcho=True\n[speech]\ncharEcho=False\n"}}},
    {"Fenrir's echo off in the system's settings", false, nullptr, {program, shell, fenrir("300", {"-e"})}, nullptr,
     "Fenrir", false, {{systemfenrir, "[keyboard]\ncharEcho = False\n"}}},
    {"Fenrir's echo on in its own settings, where it started", false, nullptr,
     {program, shell, fenrir("300", {"-s", "fenrir.conf", "-e"}, "/home/player")}, nullptr, "Fenrir", true,
     {{systemfenrir, "[keyboard]\ncharEcho=False\n"}, {"home/player/fenrir.conf", "[keyboard]\ncharecho=yes\n"}}},
    {"Fenrir's echo off by its options over its settings", false, nullptr,
     {program, shell, fenrir("300", {"--setting=/opt/f.conf", "-o", "sound#volume=0.5;keyboard#charEcho=False", "-e"})},
     nullptr, "Fenrir", false, {{"opt/f.conf", "[keyboard]\ncharEcho=True\n"}}},
    {"Fenrir's terminal beside another Fenrir's", false, nullptr, {program, shell, fenrir("300", {"-e"}), fenrir("700", {"-e"})},
     nullptr, "Fenrir", false},
    {"another terminal's Fenrir only", false, nullptr, {program, shell, fenrir("700", {"-e"})}, nullptr, ""},
    {"Fenrir on the consoles", true, nullptr, {program, shell, fenrir("700", {})}, nullptr, "Fenrir", false},
    {"BRLTTY speaking by its command line", true, nullptr, {program, shell, {"800", "1", "brltty", {"brltty", "-s", "es"}}},
     nullptr, "BRLTTY"},
    {"BRLTTY speaking by its configuration", true, nullptr, {program, shell, {"800", "1", "brltty", {"brltty"}}},
     "speech-driver es\n", "BRLTTY"},
    {"BRLTTY showing braille alone", true, nullptr, {program, shell, {"800", "1", "brltty", {"brltty", "-s", "no"}}},
     "# speech-driver es\n", ""},
};

std::ostream& operator<<(std::ostream& o, const machine& m)
{
    return o << m.name;
}

class Readers : public ::testing::TestWithParam<machine> {};

TEST_P(Readers, TheOneThatSpeaksBesideTheProgram)
{
    const machine& m = GetParam();
    tempfolder root;
    if (m.speakupsynth)
        write(root / "sys/accessibility/speakup/synth", std::string(m.speakupsynth) + "\n");
    for (const process& p : m.processes) {
        write(root / "proc" / p.pid / "comm", p.comm + "\n");
        write(root / "proc" / p.pid / "stat", p.pid + " (" + p.comm + ") S " + p.ppid + " 1 1 0\n");
        std::string cmdline;
        for (const std::string& a : p.args)
            cmdline += a + '\0';
        write(root / "proc" / p.pid / "cmdline", cmdline);
        if (p.cwd)
            fs::create_symlink(p.cwd, root / "proc" / p.pid / "cwd");
    }
    for (const file& f : m.files)
        write(root / f.path, f.text);
    if (m.brlttyconf)
        write(root / "etc/brltty.conf", m.brlttyconf);
    const consolereaders::reader found = consolereaders::speaking(m.console, root.path().string(), program.pid);
    EXPECT_EQ(found.name, m.expected);
    EXPECT_EQ(found.echoestyping, m.echoes);
}

INSTANTIATE_TEST_SUITE_P(Term, Readers, ::testing::ValuesIn(machines),
                         [](const auto& info) {
                             std::string n;
                             for (const char c : std::string(info.param.name))
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

}  // namespace
