// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition: the game in a web page, and the script driver over the same core for the
// page's test interface. The page's script starts the module with the command line of
// vandrel-term (without a terminal): with --script it plays the script headless and exits with
// the driver's status; without, the page is the device's window and the run starts from its menu.
// The data files and the settings file lie in /vandrel, the module's run folder.
#include "page.h"
#include "webport.h"

#include "device/boxes.h"
#include "device/session.h"
#include "device/settingsfile.h"
#include "front/driver.h"
#include "platform/places.h"
#include "platform/trace.h"
#include "program/vdrprog.h"
#include "script/options.h"
#include "script/screenfile.h"
#include "script/script.h"
#include "speech/engines.h"
#include "web/speech/webengines.h"
#include "speech/service.h"

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// The page learns the exit status here: the module's own exit hook does not fire while the
// runtime is kept alive for the awaits.
EM_JS(void, pageexited, (int status), {
    Module.vandrelExited(status);
});

const char* const executable = "/vandrel/vandrel";

int run(int argc, char** argv)
{
    std::string error;
    const auto opt = parseoptions(argc, argv, error, true);
    if (!opt || opt->help || opt->version) {
        std::fprintf(stderr, "vandrel-web: %s\n", opt ? "no help or version here" : error.c_str());
        return 2;
    }
    const bool scripted = !opt->script.empty();
    std::vector<scriptaction> actions;
    if (scripted && !readscript(opt->script, actions, error)) {
        std::fprintf(stderr, "vandrel-web: %s\n", error.c_str());
        return 2;
    }
    if (chdir("/vandrel") != 0) {
        std::fprintf(stderr, "vandrel-web: the run folder /vandrel is missing\n");
        return 2;
    }
    session::soundless = opt->nosound;
    usespeechengines(scripted || opt->speech == "none" ? "none" : "browser", webengines::use);

    webport port;
    if (!applyrunoptions(*opt, error)) {
        std::fprintf(stderr, "vandrel-web: %s\n", error.c_str());
        return 2;
    }
    places::choose(executable);
    settings::settingsfile = opt->settings.empty() ? defaultsettingsfile(executable) : opt->settings;

    // A scripted run shows nothing and takes nothing from the page.
    frontview quiet;
    std::unique_ptr<webview> view;
    if (!scripted)
        view = std::make_unique<webview>();
    frontdevice device(view ? static_cast<frontview&>(*view) : quiet);
    if (view) {
        view->attach(device, port);
        pagedevice = &device;
    } else {
        port.box = [](const std::string&, bool) {};
    }

    session::FormCreate(executable, runprog);
    if (session::startupended) {
        pagedevice = nullptr;
        releasesapi4();
        trace::close();
        return scripted ? stoppedstatus("vandrel-web") : 0;
    }
    session::makevoices();
    if (view)
        view->menuchanged();

    std::unique_ptr<frontdriver> play;
    if (scripted) {
        play = std::make_unique<frontdriver>(device, port, actions, "vandrel-web");
        play->start();
    }
    while (!device.quitting())
        port.wait(true, 1000);
    pagedevice = nullptr;
    session::closevoices();
    releasesapi4();
    int status = 0;
    if (play)
        status = session::halted ? stoppedstatus("vandrel-web") : play->exitcode();
    else if (session::halted)
        status = stoppedstatus("vandrel-web");
    if (!opt->screen.empty())
        writescreen(opt->screen);
    trace::close();
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    const int status = run(argc, argv);
    pageexited(status);
    return status;
}
