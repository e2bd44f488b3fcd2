// What the page's script calls: the user's keys and menu commands, a box answered, the browser
// voice's events, the memory held. Each hands its work to the loop, so that it runs on the core's
// side of the await and never inside a handler that is waiting.
#include "page.h"

#include "device/boxes.h"
#include "device/session.h"
#include "program/vdrprog.h"
#include "runtime/memory.h"
#include "script/keynames.h"
#include "speech/browservoice.h"

#include <emscripten.h>

#include <string>

namespace {

void command(const std::string& name)
{
    if (name == "start")
        session::StartsubmenuClick(runprog);
    else if (name == "exit")
        session::exitsubmenuClick();
    else if (name == "close")
        session::closerequested();
    else if (name == "braille")
        session::braillekeyboarditemClick();
    else if (name == "sounds")
        session::soundssubmenuClick();
    else if (name == "voice")
        session::VoicesubmenuClick();
    else if (name == "sapi5")
        session::usesapi5submenuClick();
    else if (name == "environment")
        session::environmentsubmenuClick();
    else if (name == "sharing0")
        session::sharingitemClick(0);
    else if (name == "sharing1")
        session::sharingitemClick(1);
}

}  // namespace

extern "C" {

// A key going down (press 1) or up in the window on top now. name is a key name as scripts give
// them ("Enter", "Ctrl+Left", "F2"), or with typed 1 the one character (UTF-8) that the key types.
EMSCRIPTEN_KEEPALIVE void vandrel_key(const char* name, int typed, int press)
{
    if (!pagedevice)
        return;
    const devicekey k = typed ? typedkey(name) : namedkey(name);
    const auto to = pagedevice->top();
    port::post([k, press, to] { pagedevice->key(k, press != 0, to); });
}

// A menu command by name: start, exit, close (the page is going away), braille, sounds, voice,
// sapi5, environment, sharing0 and sharing1.
EMSCRIPTEN_KEEPALIVE void vandrel_command(const char* name)
{
    if (!pagedevice)
        return;
    port::post([c = std::string(name)] { guarded([&] { command(c); }); });
}

// The entry dialog closed by its close button.
EMSCRIPTEN_KEEPALIVE void vandrel_closeentry()
{
    if (pagedevice)
        port::post([] { pagedevice->closeentry(); });
}

// The box that shows has been answered.
EMSCRIPTEN_KEEPALIVE void vandrel_boxanswered()
{
    if (pageview)
        port::post([] { pageview->boxanswered(); });
}

// The browser's voice started or ended an utterance.
EMSCRIPTEN_KEEPALIVE void vandrel_utterance(int id, int ended)
{
    browservoice::utterance(id, ended != 0);
}

// The device's memory, 65,536 bytes, as it is now.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* vandrel_ram()
{
    return memory::ram.data();
}

}  // extern "C"
