// SPDX-License-Identifier: GPL-3.0-or-later
#include "edition.h"

#include "screenfile.h"

#include "device/session.h"
#include "device/settingsfile.h"
#include "platform/places.h"
#include "platform/trace.h"
#include "speech/service.h"

#include <cstdio>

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

bool edition::prepare(const std::string& product, platformengines platform, const std::string& executable)
{
    const std::string engine = !parsed->speech.empty() ? parsed->speech : scripted() ? "none" : product;
    std::string error;
    if (!usespeechengines(engine, platform)) {
        error = "no speech engine " + engine + " here";
    } else if (applyrunoptions(*parsed, error)) {
        places::choose(executable);
        settings::settingsfile = parsed->settings.empty() ? defaultsettingsfile(executable) : parsed->settings;
        return true;
    }
    std::fprintf(stderr, "%s: %s\n", name, error.c_str());
    code = 2;
    return false;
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
