// SPDX-License-Identifier: GPL-3.0-or-later
// The installed program: played from an empty folder, its files in the user's XDG folders.
#include "headless.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const std::string prefix = VANDREL_PREFIX;

std::vector<std::string> entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string errors(const headlessrun& r)
{
    std::string text;
    for (const auto& e : r.trace)
        if (e.event() == "error")
            text += e["text"] + "\n";
    return text;
}

// The files the driver itself is asked to read and write in the current folder.
const std::vector<std::string> driverfiles = {"screen.txt", "script.txt", "trace.jsonl"};

struct Installed : ::testing::Test {
    tempfolder temp;
    fs::path home = temp / "home";
    fs::path state = home / ".local" / "state" / "vandrel";

    headlessoptions options(const std::string& executable = prefix + "/bin/vandrel")
    {
        fs::create_directories(home);
        headlessoptions o;
        o.executable = executable;
        o.env = {{"HOME", home.string()}, {"XDG_STATE_HOME", ""}, {"XDG_CONFIG_HOME", ""}};
        return o;
    }
};

TEST_F(Installed, PlaysFromAnEmptyFolderKeepingItsMemoryInTheStateFolder)
{
    const auto first = runheadless("", options());
    EXPECT_EQ(first.status, 1) << first.stderrtext << errors(first);
    ASSERT_FALSE(first.prints().empty());
    EXPECT_EQ(first.prints().back(), "chceš instrukce?");
    EXPECT_EQ(fs::file_size(state / "ram.dat"), 65536u);
    EXPECT_EQ(entries(first.folder), driverfiles);
    EXPECT_TRUE(fs::is_directory(home / ".config" / "vandrel"));

    // A cell the game never touches survives the next run only if that run read the image.
    {
        std::fstream image(state / "ram.dat", std::ios::in | std::ios::out | std::ios::binary);
        image.seekp(65000);
        image.put('\x5a');
    }
    const auto second = runheadless("", options());
    EXPECT_EQ(second.status, 1) << second.stderrtext << errors(second);
    std::ifstream image(state / "ram.dat", std::ios::binary);
    image.seekg(65000);
    EXPECT_EQ(image.get(), 0x5a);
    EXPECT_EQ(entries(second.folder), driverfiles);
}

TEST_F(Installed, ARunFolderWinsOverTheInstalledFiles)
{
    auto o = options();
    std::ifstream bank(VANDREL_RUN_DIR "/sounds.dat", std::ios::binary);
    o.files["sounds.dat"] = std::string(std::istreambuf_iterator<char>(bank), {});
    // The run folder's braille table is a folder: the error names it by its bare name.
    o.folders = {"czech.ebt"};
    const auto r = runheadless("", o);
    EXPECT_EQ(r.status, 1) << r.stderrtext;
    EXPECT_NE(errors(r).find("Cannot read czech.ebt"), std::string::npos) << errors(r);
    EXPECT_EQ(fs::file_size(fs::path(r.folder) / "ram.dat"), 65536u);
    EXPECT_FALSE(fs::exists(state));
}

TEST_F(Installed, ARunFolderStartedFromElsewhereTakesItsDataFromBesideTheExecutable)
{
    // A copy of the build's run folder, started from an empty folder as the README's hint does.
    const fs::path run = temp / "run";
    fs::create_directories(run);
    for (const auto& e : fs::directory_iterator(VANDREL_RUN_DIR))
        if (e.is_regular_file() && e.path().filename() != "ram.dat" && e.path().extension() != ".ini")
            fs::copy_file(e.path(), run / e.path().filename());
    const auto before = entries(run);
    const auto r = runheadless("key n\n", options((run / "vandrel").string()));
    EXPECT_EQ(r.status, 1) << r.stderrtext << errors(r);
    EXPECT_EQ(errors(r), "");
    EXPECT_EQ(fs::file_size(state / "ram.dat"), 65536u);
    EXPECT_EQ(entries(r.folder), driverfiles);
    EXPECT_EQ(entries(run), before);
}

TEST_F(Installed, AStateFolderThatCannotBeMadeIsNamedAndTheGameStillRuns)
{
    auto o = options();
    std::ofstream(home / "blocker") << "a file where the state folder should be";
    o.env["XDG_STATE_HOME"] = (home / "blocker").string();
    const auto r = runheadless("key n\n", o);
    EXPECT_EQ(r.status, 3) << r.stderrtext;
    EXPECT_NE(errors(r).find((home / "blocker" / "vandrel").string()), std::string::npos) << errors(r);
    // The game went on past its first question into the forest.
    const auto p = r.prints();
    const auto question = std::find(p.begin(), p.end(), "chceš instrukce?");
    ASSERT_NE(question, p.end());
    EXPECT_GT(p.end() - question, 2);
    EXPECT_EQ(entries(r.folder), driverfiles);
}

TEST_F(Installed, ADamagedInstalledFileIsNamedByItsPath)
{
    // A copy of the installation whose wave bank is damaged.
    const fs::path copy = temp / "prefix";
    fs::create_directories(copy);
    fs::copy(prefix + "/bin", copy / "bin", fs::copy_options::recursive);
    fs::copy(prefix + "/share", copy / "share", fs::copy_options::recursive);
    const fs::path bank = copy / "share" / "vandrel" / "sounds.dat";
    fs::resize_file(bank, 100);
    const auto r = runheadless("key n\n", options((copy / "bin" / "vandrel").string()));
    EXPECT_EQ(r.status, 3) << r.stderrtext;
    EXPECT_NE(errors(r).find(bank.string()), std::string::npos) << errors(r);
}

TEST(CommandLine, HelpVersionAndUnknownOptions)
{
    struct expected {
        const char* option;
        int status;
        const char* out;
        const char* err;
    };
    for (const auto& c : {expected{"--help", 0, "usage: vandrel", ""},
                          expected{"--version", 0,
                                   "vandrel 1.7\n"
                                   "Copyright (C) 2026 Vandrel developers\n"
                                   "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                                   "This is free software: you are free to change and redistribute it.\n"
                                   "There is NO WARRANTY, to the extent permitted by law.\n",
                                   ""},
                          expected{"--loud", 2, "", "usage: vandrel"}}) {
        QProcess p;
        p.start(QString::fromStdString(prefix + "/bin/vandrel"), {c.option});
        ASSERT_TRUE(p.waitForFinished(20000)) << c.option;
        EXPECT_EQ(p.exitCode(), c.status) << c.option;
        const std::string out = p.readAllStandardOutput().toStdString();
        const std::string err = p.readAllStandardError().toStdString();
        EXPECT_EQ(out.rfind(c.out, 0), 0u) << c.option << ": " << out;
        EXPECT_EQ(err.find(c.err) != std::string::npos, true) << c.option << ": " << err;
    }
    // The usage names every option of the headless driver.
    QProcess p;
    p.start(QString::fromStdString(prefix + "/bin/vandrel"), {"--help"});
    p.waitForFinished(20000);
    const std::string usage = p.readAllStandardOutput().toStdString();
    for (const char* option : {"--script", "--trace", "--screen", "--fast", "--clock", "--speech", "--settings"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
