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
#include "front/driver.h"
#include "platform/screenreader.h"
#include "program/vdrprog.h"
#include "script/edition.h"
#include "web/speech/webengines.h"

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
    edition ed("vandrel-web", nullptr, true);
    if (!ed.readcommandline(argc, argv))
        return ed.status();
    if (chdir("/vandrel") != 0) {
        std::fprintf(stderr, "vandrel-web: the run folder /vandrel is missing\n");
        return 2;
    }
    session::soundless = ed.opt().nosound;

    webport port;
    if (!ed.prepare("browser", webengines::use, executable, runproglayout))
        return ed.status();

    // A scripted run shows nothing and takes nothing from the page.
    frontview quiet;
    std::unique_ptr<webview> view;
    if (!ed.scripted())
        view = std::make_unique<webview>();
    frontdevice device(view ? static_cast<frontview&>(*view) : quiet);
    if (view) {
        view->attach(device, port);
        pagedevice = &device;
        // A page cannot keep the keys typed into it from a screen reader.
        screenreader::hearskeys = true;
    } else {
        port.box = [](const std::string&, bool) {};
    }

    session::FormCreate(executable, runprog, &runproglayout);
    if (session::startupended) {
        pagedevice = nullptr;
        return ed.endedatstart();
    }
    session::makevoices();
    if (view)
        view->menuchanged();

    std::unique_ptr<frontdriver> play;
    if (ed.scripted()) {
        play = std::make_unique<frontdriver>(device, port, ed.actions(), "vandrel-web");
        play->start();
    }
    while (!device.quitting())
        port.wait(true, 1000);
    pagedevice = nullptr;
    return ed.end(play ? std::optional<int>(play->exitcode()) : std::nullopt);
}

}  // namespace

int main(int argc, char** argv)
{
    const int status = run(argc, argv);
    pageexited(status);
    return status;
}
