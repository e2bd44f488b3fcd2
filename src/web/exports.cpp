// What the page's script calls: the user's keys and menu commands, a box answered, the browser
// voice's events, the memory held. Each hands its work to the loop, so that it runs on the core's
// side of the await and never inside a handler that is waiting.
#include "page.h"

#include "device/boxes.h"
#include "device/entry.h"
#include "device/session.h"
#include "program/vdrprog.h"
#include "runtime/memory.h"
#include "script/keynames.h"
#include "platform/codepage.h"
#include "platform/screenreader.h"
#include "speech/browservoice.h"
#include "speech/pagespeech.h"
#include "text/desktoptexts.h"
#include "text/resourcelocalizer.h"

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

// The text that the page's own text field holds (UTF-8), in place of the entry's, the caret at its
// end: the field of the mode where the screen reader reads everything edits by itself.
EMSCRIPTEN_KEEPALIVE void vandrel_entrytext(const char* text)
{
    if (pagedevice)
        port::post([t = codepage::fromutf8(text)] {
            entrydialog::text = t;
            entrydialog::caret = t.size();
        });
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

// How the page shares the speaking with a screen reader: 0 the page speaks itself, as without
// one; 1 the screen reader reads everything and the page's voice is silent. Stored.
EMSCRIPTEN_KEEPALIVE void vandrel_sharing(int readerspeaks)
{
    port::post([readerspeaks] {
        screenreader::setrunning(readerspeaks != 0);
        guarded([&] {
            session::sharingitemClick(static_cast<int>(readerspeaks ? screenreader::sharing::readerspeaks
                                                                    : screenreader::sharing::alone));
        });
    });
}

// Message n of the catalogue in the language in use, UTF-8; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vandrel_message(int n)
{
    static std::string text;
    text = codepage::toutf8(message(n));
    return text.c_str();
}

// A caption of desktoptexts' in the language in use, UTF-8.
EMSCRIPTEN_KEEPALIVE const char* vandrel_desktoptext(int which)
{
    if (which < 0 || which >= desktoptexts::count)
        return "";
    return desktoptexts::text(static_cast<desktoptexts::id>(which));
}

// What the page's eSpeak NG did with text id: 0 its first samples are scheduled, 1 it has been
// synthesised, 2 everything queued has been heard.
EMSCRIPTEN_KEEPALIVE void vandrel_speechevent(int id, int what)
{
    if (what >= 0 && what <= 2)
        pagespeech::report(id, static_cast<pagespeech::event>(what));
}

// The device's memory, 65,536 bytes, as it is now.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* vandrel_ram()
{
    return memory::ram.data();
}

}  // extern "C"
