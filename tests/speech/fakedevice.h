// SPDX-License-Identifier: GPL-3.0-or-later
// What the speech checks share, with or without a toolkit: a fresh folder with the wave bank and
// a settings file, the trace, the fake engine and voice registered, and readers of the trace and
// the settings written.
#pragma once

#include "fakes.h"
#include "tempfolder.h"

#include "device/settingsfile.h"
#include "platform/messages.h"
#include "platform/trace.h"
#include "speech/service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

struct fakedevice : ::testing::Test {
    tempfolder dir{tempfolder::entered};
    fakelog log;
    std::shared_ptr<fakeengine> engine;
    // Whether the SAPI 4 engines are found at all.
    bool withengine = true;
    std::vector<std::string> modes = {"Anna", "Jakub", "Petr"};
    fakevoice* voice = nullptr;

    void SetUp() override
    {
        std::filesystem::copy_file(std::filesystem::path(VANDREL_RUN_DIR) / "sounds.dat", dir / "sounds.dat");
        settings::settingsfile = (dir / "vandrel.ini").string();
        messages::resetend();
        trace::open((dir / "trace.jsonl").string());
    }
    void TearDown() override
    {
        releasesapi4();
        trace::close();
        fakelater = nullptr;
    }

    // Writes the settings file ini (when given) and registers the fakes, before start-up.
    void registerfakes(const std::string& ini)
    {
        if (!ini.empty())
            std::ofstream(settings::settingsfile) << ini;
        engine = std::make_shared<fakeengine>(log, modes);
        sapi4::registerclasses({[this]() -> std::shared_ptr<ITTSEnum> { return withengine ? engine : nullptr; },
                                [] { return std::make_shared<fakeaudio>(); }});
        sapi5::registerclass([this] {
            auto v = std::make_unique<fakevoice>(log);
            voice = v.get();
            return v;
        });
    }

    // The trace's lines of one event (every event is flushed as it is written).
    std::vector<std::string> traced(const std::string& event) const
    {
        std::ifstream in(dir / "trace.jsonl");
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);)
            if (l.find("\"event\":\"" + event + "\"") != std::string::npos)
                out.push_back(l);
        return out;
    }
    std::string ini() const
    {
        std::ifstream in(settings::settingsfile);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};
