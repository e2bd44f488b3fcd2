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
