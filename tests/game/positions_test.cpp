// SPDX-License-Identifier: GPL-3.0-or-later
// A run that starts at a prompt recorded by another goes on as the whole run went from there: the
// rest of the walk gives the same trace, screen and exit status, in both editions.
#include "headless.h"
#include "ways.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

void PrintTo(const walkthrough& w, std::ostream* out);

namespace {

namespace fs = std::filesystem;

// The walk from its n-th prompt on: what follows the step that answered the prompt before it (an
// entry typed, or the dialog closed), but for the keys that INKEY$ took on the way to this one
// (no key step waits while the entry does). Empty when the walk ends before it.
std::string fromprompt(const std::string& script, int n)
{
    std::istringstream in(script);
    std::string rest;
    int answered = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string verb = line.substr(0, line.find(' '));
        if (answered >= n - 1 && !(rest.empty() && verb == "key"))
            rest += line + "\n";
        if (verb == "type" || verb == "close")
            ++answered;
    }
    return rest;
}

std::string bytesof(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class positions : public ::testing::TestWithParam<walkthrough> {};

TEST_P(positions, ARunFromAPromptGoesOnAsTheWholeRun)
{
    for (const char* program : {"vandrel", "vandrel-term"}) {
        headlessoptions whole;
        whole.program = program;
        whole.args.insert(whole.args.end(), {"--save-positions", "positions"});
        const headlessrun all = runheadless(GetParam().script, whole);
        const fs::path folder = fs::path(all.folder) / "positions";
        int prompts = 0;
        while (fs::exists(folder / (std::string(4 - std::to_string(prompts + 1).size(), '0') +
                                    std::to_string(prompts + 1) + ".pos")))
            ++prompts;
        if (prompts == 0)
            continue;
        // The first prompt, one in the middle, the last.
        std::size_t later = all.trace.size() + 1;
        for (const int n : std::set<int>{1, (prompts + 1) / 2, prompts}) {
            char name[16];
            std::snprintf(name, sizeof name, "%04d.pos", n);
            headlessoptions resumed;
            resumed.program = program;
            resumed.files["start.pos"] = bytesof(folder / name);
            resumed.args.insert(resumed.args.end(), {"--position", "start.pos"});
            const headlessrun part = runheadless(fromprompt(GetParam().script, n), resumed);
            const std::string where = std::string(program) + " from prompt " + std::to_string(n) + " of " +
                                      std::to_string(prompts);
            EXPECT_EQ(part.status, all.status) << where << part.stderrtext;
            EXPECT_EQ(part.screen, all.screen) << where;
            ASSERT_LE(part.trace.size(), all.trace.size()) << where;
            const std::size_t from = all.trace.size() - part.trace.size();
            for (std::size_t i = 0; i < part.trace.size(); ++i)
                ASSERT_EQ(part.trace[i], all.trace[from + i])
                    << where << ", event " << i << ": " << part.trace[i].event() << " " << part.trace[i]["text"] << " / "
                    << all.trace[from + i].event() << " " << all.trace[from + i]["text"];
            // Each later prompt leaves less of the run to go.
            if (n > 1) {
                EXPECT_LT(part.trace.size(), later) << where;
            }
            later = part.trace.size();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, positions, ::testing::ValuesIn(walkthroughs()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

std::string walkscript(const std::string& name)
{
    for (const walkthrough& w : walkthroughs())
        if (name == w.name)
            return w.script;
    ADD_FAILURE() << "no walk " << name;
    return {};
}

// After a death and the run's end, going back three prompts (the exit, listing and replay
// questions) reaches the room where the fatal command was typed, and says its last line: the
// game goes on from there with another command, the title not played again. (The terminal
// edition ends with its run; it goes on with --continue, below.)
TEST(Positions, AfterADeathTheGameGoesOnFromBeforeTheFatalCommand)
{
    const std::string ending = "type ne\ntype ne\ntype ne\n";
    const struct {
        const char* death;
        std::string script;
        const char* room;  // the last line of the room gone back to
    } deaths[] = {
        {"the tree", way::start() + "type v\n", "můžeš jít na východ a na západ."},
        {"the fall", walkscript("falls"), nullptr},
    };
    for (const char* program : {"vandrel"})
        for (const auto& d : deaths) {
            headlessoptions o;
            o.program = program;
            const headlessrun r = runheadless(d.script + ending + "press Ctrl+Z\npress Ctrl+Z\npress Ctrl+Z\npress Ctrl+K\ntype z\n", o);
            const std::string where = std::string(program) + ", " + d.death;
            std::size_t ended = r.trace.size();
            for (std::size_t i = 0; i < r.trace.size() && ended == r.trace.size(); ++i)
                if (r.trace[i].event() == "end")
                    ended = i;
            ASSERT_LT(ended, r.trace.size()) << where << ": the run did not end" << r.stderrtext;
            std::vector<std::string> after;
            for (std::size_t i = ended + 1; i < r.trace.size(); ++i)
                if (r.trace[i].event() == "print" || r.trace[i].event() == "input")
                    after.push_back(r.trace[i].event() + " " + (r.trace[i].event() == "print" ? r.trace[i]["text"] : r.trace[i]["value"]));
            // The room's answer to z comes at once: no title, no instructions' question.
            ASSERT_GE(after.size(), 2u) << where;
            EXPECT_EQ(after[0], "input z") << where;
            EXPECT_EQ(std::count(after.begin(), after.end(), "print textová hra"), 0) << where;
            if (d.room) {
                bool heard = false;
                for (std::size_t i = ended + 1; i < r.trace.size(); ++i)
                    heard = heard || (r.trace[i].event() == "speak" && r.trace[i]["text"] == d.room);
                EXPECT_TRUE(heard) << where << ": going back did not say where the game stands";
            }
        }
}

// A run interrupted at a prompt (here, the script running out there) keeps its position in the
// state folder; the next start with --continue goes on from it, showing the screen as it was.
TEST(Positions, AnInterruptedRunGoesOnWhereItWas)
{
    for (const char* program : {"vandrel", "vandrel-term"}) {
        headlessoptions first;
        first.program = program;
        const headlessrun interrupted = runheadless("key n\ntype z\n", first);
        EXPECT_EQ(interrupted.status, 1) << program;
        headlessoptions next;
        next.program = program;
        next.files["position.pos"] = bytesof(fs::path(interrupted.folder) / "position.pos");
        next.args.push_back("--continue");
        const headlessrun r = runheadless("type z\n", next);
        EXPECT_EQ(r.status, 1) << program << r.stderrtext;
        ASSERT_FALSE(r.prints().empty()) << program << r.stderrtext;
        EXPECT_EQ(r.prints().front().rfind("jsi v chodbě", 0), 0u) << program << ": " << r.prints().front();
        headlessoptions whole;
        whole.program = program;
        EXPECT_EQ(r.screen, runheadless("key n\ntype z\ntype z\n", whole).screen) << program;
        // Nothing kept: --continue says so and starts nothing.
        headlessoptions none;
        none.program = program;
        none.args.push_back("--continue");
        const headlessrun refused = runheadless("type z\n", none);
        EXPECT_EQ(refused.status, 2) << program;
        EXPECT_NE(refused.stderrtext.find("no interrupted game is kept"), std::string::npos) << refused.stderrtext;
    }
}

// A file that is no position of this game is refused, saying why, before anything runs: the
// memory image stays as it was.
TEST(Positions, ABadPositionFileChangesNothing)
{
    headlessoptions first;
    first.args.insert(first.args.end(), {"--save-positions", "positions"});
    const headlessrun saved = runheadless("key n\ntype z\n", first);
    std::string good = bytesof(fs::path(saved.folder) / "positions" / "0001.pos");
    ASSERT_FALSE(good.empty());
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x10;
    const std::string memory(65536, '\x07');
    const struct {
        const char* what;
        std::string bytes;
        const char* said;
    } files[] = {
        {"a settings file", "[view]\ncontrast=1\n", "not a position file"},
        {"a damaged position", flipped, "a damaged position file"},
        {"a cut position", good.substr(0, good.size() - 100), "a damaged position file"},
    };
    for (const char* program : {"vandrel", "vandrel-term"})
        for (const auto& f : files) {
            headlessoptions o;
            o.program = program;
            o.files["bad.pos"] = f.bytes;
            o.files["ram.dat"] = memory;
            o.args.insert(o.args.end(), {"--position", "bad.pos"});
            const headlessrun r = runheadless("type z\n", o);
            EXPECT_EQ(r.status, 2) << program << ", " << f.what;
            EXPECT_NE(r.stderrtext.find(f.said), std::string::npos) << program << ", " << f.what << ": " << r.stderrtext;
            EXPECT_TRUE(r.trace.empty()) << program << ", " << f.what;
            EXPECT_EQ(bytesof(fs::path(r.folder) / "ram.dat"), memory) << program << ", " << f.what;
        }
}

}  // namespace
