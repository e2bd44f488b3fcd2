// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script calls: the user's keys and menu commands, a box answered, the browser
// voice's events, the memory held. Each hands its work to the loop, so that it runs on the core's
// side of the await and never inside a handler that is waiting.
#include "page.h"

#include "device/boxes.h"
#include "device/entry.h"
#include "device/memoryfile.h"
#include "device/menu.h"
#include "device/session.h"
#include "runtime/memory.h"
#include "runtime/sound.h"
#include "platform/codepage.h"
#include "platform/screenreader.h"
#include "platform/trace.h"
#include "script/keynames.h"
#include "web/speech/browservoice.h"
#include "web/speech/pagespeech.h"
#include "speech/voicechoice.h"
#include "text/desktoptexts.h"
#include "text/resourcelocalizer.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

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

// A menu item chosen, by its name in device/menu.h ("start"); one that cannot be used now is
// refused.
EMSCRIPTEN_KEEPALIVE void vandrel_command(const char* name)
{
    const menu::item* item = menu::named(name);
    if (!pagedevice || !item)
        return;
    port::post([c = item->id] { guarded([c] { menu::run(c); }); });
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

// The settings dialog that shows closed, with OK (accepted 1) or not; on and also are the sounds
// dialog's two switches (the voice, the sounds).
EMSCRIPTEN_KEEPALIVE void vandrel_dialoganswer(int accepted, int on, int also)
{
    if (pageview)
        port::post([=] { pageview->dialoganswered(accepted != 0, on != 0, also != 0); });
}

// The language dialog's choice, in force at once: the page's texts follow it.
EMSCRIPTEN_KEEPALIVE void vandrel_language(int base)
{
    if (pageview)
        port::post([base] {
            catalogue::languagebase = base;
            pageview->menuchanged();
        });
}

// The sounds dialog's volume slider moved (0 to 100): the volume follows it, and a sample of the
// new volume sounds.
EMSCRIPTEN_KEEPALIVE void vandrel_soundvolume(int value)
{
    if (pageview)
        port::post([value] { guarded([value] { sound::slidvolume(value); }); });
}

// In the voice dialog: the user picked row of the list.
EMSCRIPTEN_KEEPALIVE void vandrel_voicechoose(int row)
{
    port::post([row] { guarded([row] { voicechoice::userchoose(row); }); });
}

// In the voice dialog: the user moved slider which (0 pitch, 1 speed, 2 volume) to value.
EMSCRIPTEN_KEEPALIVE void vandrel_voicemove(int which, int value)
{
    if (which >= 0 && which <= 2)
        port::post([which, value] {
            guarded([=] { voicechoice::usermove(static_cast<voicechoice::which>(which), value); });
        });
}

// In the voice dialog: the focus moved to a control from another (0 the list, 1 to 3 the
// sliders, 4 a button, caption its text, UTF-8).
EMSCRIPTEN_KEEPALIVE void vandrel_voicefocus(int control, const char* caption)
{
    port::post([control, c = codepage::fromutf8(caption)] {
        guarded([&] {
            if (control == 0)
                voicechoice::voicelistEnter();
            else if (control <= 3)
                voicechoice::sliderEnter(static_cast<voicechoice::which>(control - 1));
            else
                voicechoice::buttonEnter(c);
        });
    });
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
// one; 1 the screen reader reads everything and the page's voice is silent; 2 the page speaks and
// leaves the echo of the typed keys to the screen reader. Stored.
EMSCRIPTEN_KEEPALIVE void vandrel_sharing(int way)
{
    using screenreader::sharing;
    const sharing mode = way == 1 ? sharing::readerspeaks : way == 2 ? sharing::shared : sharing::alone;
    port::post([mode] {
        screenreader::setrunning(mode != sharing::alone);
        guarded([&] { session::sharingitemClick(static_cast<int>(mode)); });
    });
}

// Message n of the catalogue in the language in use, UTF-8; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vandrel_message(int n)
{
    static std::string text;
    text = codepage::toutf8(message(n));
    return text.c_str();
}

// The page's own texts in every language, as JSON: {"czech": {"welcome": "...", ...}, ...}, each
// language under its name (message 24). The build writes it beside the page (texts.json), which
// needs the texts before a player starts.
EMSCRIPTEN_KEEPALIVE const char* vandrel_owntexts()
{
    static std::string json;
    json = "{";
    for (int language = 0; language < catalogue::languagecount; ++language) {
        json += std::string(language ? "," : "") +
                trace::jsonstring(TResourceLocalizer::LoadMessage(1000 * (language + 1), 24)) + ":{";
        for (int t = desktoptexts::welcome; t < desktoptexts::count; ++t) {
            const auto which = static_cast<desktoptexts::id>(t);
            json += std::string(t > desktoptexts::welcome ? "," : "") + trace::jsonstring(desktoptexts::pagename(which)) +
                    ":" + trace::jsonstring(desktoptexts::textin(which, language));
        }
        json += "}";
    }
    json += "}";
    return json.c_str();
}

// What the page's eSpeak NG did with text id: 0 its first samples are scheduled, 1 it has been
// synthesised, 2 everything queued has been heard.
EMSCRIPTEN_KEEPALIVE void vandrel_speechevent(int id, int what)
{
    if (what >= 0 && what <= 2)
        pagespeech::report(id, static_cast<pagespeech::event>(what));
}

// A memory image picked from a file (length bytes at bytes): 1 when the memory took it
// (device/memoryfile.h), 0 when it was refused; a box says which.
EMSCRIPTEN_KEEPALIVE int vandrel_loadram(const std::uint8_t* bytes, int length)
{
    return length >= 0 && takememoryfile(bytes, static_cast<std::size_t>(length)) ? 1 : 0;
}

// The device's memory, 65,536 bytes, as it is now.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* vandrel_ram()
{
    return memory::ram.data();
}

}  // extern "C"
