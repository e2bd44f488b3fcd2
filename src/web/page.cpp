// SPDX-License-Identifier: GPL-3.0-or-later
#include "page.h"

#include "device/boxes.h"
#include "device/entry.h"
#include "device/look.h"
#include "device/menu.h"
#include "device/review.h"
#include "device/session.h"
#include "platform/codepage.h"
#include "platform/trace.h"
#include "runtime/screen.h"
#include "runtime/sound.h"
#include "runtime/vdrcommands.h"
#include "speech/voicechoice.h"
#include "text/resourcelocalizer.h"

#include <emscripten.h>

frontdevice* pagedevice = nullptr;
webview* pageview = nullptr;

namespace {

// Each call hands the page UTF-8 text; the page's view object takes it (Module.vandrelView).
// Carets count the characters of code page 1250, which are each one UTF-16 unit in the page.
EM_JS(void, showscreen, (const char* lines, int row, int column), {
    Module.vandrelView.screen(UTF8ToString(lines).split('\n'), row, column);
});
EM_JS(void, showprinted, (const char* text), {
    Module.vandrelView.printed(UTF8ToString(text));
});
EM_JS(void, showentry, (int open, const char* text, int caret), {
    Module.vandrelView.entry(!!open, UTF8ToString(text), caret);
});
EM_JS(void, showreview, (int open, const char* text, int caret), {
    Module.vandrelView.review(!!open, UTF8ToString(text), caret);
});
EM_JS(void, showreviewsaid, (const char* words), {
    Module.vandrelView.reviewsaid(UTF8ToString(words));
});
EM_JS(void, showmenu, (const char* state), {
    Module.vandrelView.menu(JSON.parse(UTF8ToString(state)));
});
EM_JS(void, showcommanded, (const char* name), {
    Module.vandrelView.show(UTF8ToString(name));
});
EM_JS(void, showlook, (int zoom, int contrast), {
    Module.vandrelView.look(zoom, !!contrast);
});
EM_JS(void, showbox, (const char* text, int error), {
    Module.vandrelView.box(UTF8ToString(text), !!error);
});
EM_JS(void, closebox, (), {
    Module.vandrelView.box(null, false);
});
EM_JS(void, showlanguages, (const char* list, int base), {
    Module.vandrelView.languages(UTF8ToString(list).split('\n').filter((l) => l).map((l) => {
        const [name, b] = l.split('\t');
        return {name, base: Number(b)};
    }), base);
});
EM_JS(void, showsounds, (int voice, int sounds, int volume), {
    Module.vandrelView.sounds(!!voice, !!sounds, volume);
});
EM_JS(void, showvoices, (const char* voices, int chosen, const char* labels, const int* sliders, int tuning), {
    const s = [];
    for (let i = 0; i < 12; ++i)
        s.push(HEAP32[(sliders >> 2) + i]);
    const l = UTF8ToString(labels).split('\n');
    Module.vandrelView.voices(UTF8ToString(voices).split('\n').filter((v) => v), chosen, {
        list: l[0], buttons: [l[4], l[5]], tuning: !!tuning,
        sliders: [0, 1, 2].map((i) => ({label: l[1 + i], minimum: s[4 * i], maximum: s[4 * i + 1], value: s[4 * i + 2],
                                        tick: s[4 * i + 3]}))});
});
EM_JS(void, closedialog, (), {
    Module.vandrelView.closedialog();
});

}  // namespace

webview::webview()
{
    pageview = this;
}

webview::~webview()
{
    screen::onchange(nullptr);
    screenreview::readerwords = nullptr;
    if (port)
        port->box = nullptr;
    pageview = nullptr;
}

void webview::attach(frontdevice& d, webport& p)
{
    device = &d;
    port = &p;
    port->box = [this](const std::string& text, bool error) { box(text, error); };
    // F2's line and column, which the review's field cannot show, are told to the screen reader.
    screenreview::readerwords = [](const std::string& words) { showreviewsaid(codepage::toutf8(words).c_str()); };
    screen::onchange([this] { sendscreen(); });
    sendscreen();
}

void webview::sendscreen()
{
    std::string text;
    for (const std::string& line : screen::lines())
        text += codepage::toutf8(line) + '\n';
    text.pop_back();
    showscreen(text.c_str(), screen::scrcursor.getrow(), screen::scrcursor.getcolumn());
}

void webview::printed(const std::string& cp1250)
{
    showprinted(codepage::toutf8(vdrcommands::spokentext(cp1250)).c_str());
}

void webview::entryshown()
{
    entrychanged();
}

void webview::entrychanged()
{
    showentry(1, codepage::toutf8(entrydialog::text).c_str(), static_cast<int>(entrydialog::caret));
}

void webview::entryhidden(bool)
{
    showentry(0, "", 0);
}

void webview::reviewshown()
{
    reviewchanged();
}

void webview::reviewchanged()
{
    // The copy's lines, each ended by one line feed in place of the copy's CR LF: the caret moves
    // back one character for each break before it.
    const screencopy& copy = screenreview::copy;
    std::string text;
    for (const std::string& l : copy.lines())
        text += l + '\n';
    const std::size_t caret = screenreview::caret - copy.lineof(screenreview::caret);
    showreview(1, codepage::toutf8(text).c_str(), static_cast<int>(caret));
}

void webview::reviewhidden()
{
    showreview(0, "", 0);
}

void webview::showtexts()
{
    menuchanged();
}

void webview::menuchanged()
{
    using trace::jsonstring;
    // The device's menu as it stands, for the page to draw: its menus in order, each with its items.
    std::string menus;
    for (const auto& m : menu::menus()) {
        std::string items;
        for (const auto& i : menu::items()) {
            if (i.in != m.id)
                continue;
            std::string keys;
            for (const auto& k : i.keys)
                keys += (keys.empty() ? "" : ",") + jsonstring(k);
            const char* kind = i.type == menu::kind::check ? "check" : i.type == menu::kind::radio ? "radio" : "plain";
            items += std::string(items.empty() ? "" : ",") + "{\"name\":" + jsonstring(i.name) +
                     ",\"text\":" + jsonstring(menu::text(i.id)) + ",\"keys\":[" + keys + "],\"kind\":\"" + kind +
                     "\",\"enabled\":" + (menu::enabled(i.id) ? "true" : "false") +
                     ",\"visible\":" + (menu::visible(i.id) ? "true" : "false") +
                     ",\"checked\":" + (menu::checked(i.id) ? "true" : "false") +
                     ",\"separated\":" + (i.separated ? "true" : "false") + "}";
        }
        menus += std::string(menus.empty() ? "" : ",") + "{\"name\":" + jsonstring(m.object) +
                 ",\"title\":" + jsonstring(menu::title(m.id)) + ",\"submenu\":" + (m.submenu ? "true" : "false") +
                 ",\"items\":[" + items + "]}";
    }
    const std::string state = std::string("{\"running\":") + (session::running ? "true" : "false") +
                              ",\"caption\":" + jsonstring(codepage::toutf8(session::caption)) + ",\"menus\":[" + menus + "]}";
    showmenu(state.c_str());
}

void webview::showcommand(menu::command c)
{
    showcommanded(menu::of(c).name);
}

void webview::settingsloaded()
{
    lookchanged();
}

void webview::lookchanged()
{
    showlook(look::zoom, look::contrast ? 1 : 0);
}

void webview::box(const std::string& text, bool error)
{
    boxopen = true;
    showbox(text.c_str(), error);
    device->modal([this] { return !boxopen; });
    boxopen = false;
    closebox();
}

bool webview::languagedialog(bool& changed)
{
    std::vector<langitem> languages;
    TResourceLocalizer::ListLanguages(languages);
    std::string list;
    for (const langitem& l : languages)
        list += codepage::toutf8(l.name) + '\t' + std::to_string(l.base) + '\n';
    const int opened = catalogue::languagebase;
    showlanguages(list.c_str(), opened);
    const bool accepted = dialog();
    changed = catalogue::languagebase != opened;
    return accepted;
}

bool webview::soundsdialog(sessionhost::soundchoice& choice)
{
    // Moving the slider sets the volume back from it, which rounds it down to a multiple of 100.
    choice.shown = sound::sndvolume;
    showsounds(choice.voice, choice.sounds, sound::volumeslider());
    if (!dialog())
        return false;
    choice.voice = switches[0];
    choice.sounds = switches[1];
    return true;
}

bool webview::dialog()
{
    answer = -1;
    device->modal([this] { return answer >= 0; });
    closedialog();
    return answer == 1;
}

void webview::dialoganswered(bool accepted, bool on, bool also)
{
    answer = accepted ? 1 : 0;
    switches[0] = on;
    switches[1] = also;
}

bool webview::voicedialog()
{
    auto send = [] {
        std::string voices;
        for (const std::string& v : voicechoice::voices)
            voices += codepage::toutf8(v) + '\n';
        std::string labels = codepage::toutf8(voicechoice::listlabel());
        for (auto w : {voicechoice::pitch, voicechoice::speed, voicechoice::volume})
            labels += '\n' + codepage::toutf8(voicechoice::sliderlabel(w));
        labels += '\n' + codepage::toutf8(message(16)) + '\n' + codepage::toutf8(message(17));
        int sliders[12];
        for (int i = 0; i < 3; ++i) {
            const voicechoice::slider& sl = voicechoice::sliders[i];
            sliders[4 * i] = sl.minimum;
            sliders[4 * i + 1] = sl.maximum;
            sliders[4 * i + 2] = sl.value;
            sliders[4 * i + 3] = sl.tick;
        }
        showvoices(voices.c_str(), voicechoice::chosen, labels.c_str(), sliders, voicechoice::tuning);
    };
    // While it shows, the dialog is the active window: its changes speak, and the page sees each.
    voicechoice::onactive([] { return true; });
    voicechoice::onchange(send);
    send();
    // Announced from the loop, once the dialog shows.
    port->post([] {
        if (!voicechoice::voicedlgopen)
            guarded([] { voicechoice::FormActivate(); });
    });
    const bool accepted = dialog();
    voicechoice::closed();
    voicechoice::onchange(nullptr);
    voicechoice::onactive(nullptr);
    return accepted;
}
