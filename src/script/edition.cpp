// SPDX-License-Identifier: GPL-3.0-or-later
#include "edition.h"

#include "screenfile.h"

#include "device/session.h"
#include "device/settingsfile.h"
#include "platform/places.h"
#include "platform/trace.h"
#include "runtime/positionfile.h"
#include "speech/service.h"

#include <cstdio>
#include <filesystem>
#include <utility>

edition::edition(const char* n, const char* u, bool t) : name(n), usage(u), terminal(t) {}

bool edition::readcommandline(int argc, char** argv)
{
    std::string error;
    parsed = parseoptions(argc, argv, error, terminal);
    if (parsed && (parsed->help || parsed->version) && !usage) {
        std::fprintf(stderr, "%s: no help or version here\n", name);
        code = 2;
        return false;
    }
    if (parsed && parsed->help) {
        std::fputs(usage, stdout);
        code = 0;
        return false;
    }
    if (parsed && parsed->version) {
        printversion(name);
        code = 0;
        return false;
    }
    if (!parsed) {
        std::fprintf(stderr, "%s: %s\n%s", name, error.c_str(), usage ? usage : "");
        code = 2;
        return false;
    }
    if (scripted() && !readscript(parsed->script, script, error)) {
        std::fprintf(stderr, "%s: %s\n", name, error.c_str());
        code = 2;
        return false;
    }
    return true;
}

bool edition::prepare(const std::string& product, platformengines platform, const std::string& executable,
                      const positions::layout& program)
{
    const std::string engine = !parsed->speech.empty() ? parsed->speech : scripted() ? "none" : product;
    std::string error;
    if (!usespeechengines(engine, platform)) {
        error = "no speech engine " + engine + " here";
    } else if (applyrunoptions(*parsed, error)) {
        places::choose(executable);
        settings::settingsfile = parsed->settings.empty() ? defaultsettingsfile(executable) : parsed->settings;
        if (positionoptions(program, error))
            return true;
    }
    std::fprintf(stderr, "%s: %s\n", name, error.c_str());
    code = 2;
    return false;
}

bool edition::positionoptions(const positions::layout& program, std::string& error)
{
    if (parsed->continuegame && !parsed->position.empty()) {
        error = "--continue and --position both name where to start";
        return false;
    }
    const std::string from = parsed->continuegame ? places::statefile("position.pos") : parsed->position;
    if (!from.empty()) {
        positions::position p;
        const positionfile::refusal why = positionfile::load(from, program, p);
        if (parsed->continuegame && why == positionfile::refusal::unreadable) {
            error = "no interrupted game is kept (" + from + ")";
            return false;
        }
        if (why != positionfile::refusal::none) {
            error = from + ": " + positionfile::explain(why);
            return false;
        }
        positions::resumeat(std::move(p));
    }
    if (!parsed->savepositions.empty()) {
        const std::filesystem::path folder = parsed->savepositions;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (!std::filesystem::is_directory(folder, ec)) {
            error = "cannot make the folder " + parsed->savepositions;
            return false;
        }
        // Numbered from 1 over all the runs of this process, as the prompts came.
        positions::onrecorded([folder, count = 0, who = name](const positions::position& p) mutable {
            char file[16];
            std::snprintf(file, sizeof file, "%04d.pos", ++count);
            if (!positionfile::save((folder / file).string(), p))
                std::fprintf(stderr, "%s: cannot write %s\n", who, (folder / file).c_str());
        });
    }
    return true;
}

int edition::endedatstart()
{
    releasesapi4();
    trace::close();
    code = scripted() ? stoppedstatus(name) : 0;
    return code;
}

int edition::end(std::optional<int> driverstatus)
{
    session::closevoices();
    releasesapi4();
    code = session::halted ? stoppedstatus(name) : driverstatus.value_or(0);
    if (!parsed->screen.empty())
        writescreen(parsed->screen);
    trace::close();
    return code;
}
