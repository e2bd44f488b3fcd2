#include "page.h"

#include "device/entry.h"
#include "device/review.h"
#include "device/session.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "runtime/screen.h"

#include <emscripten.h>

frontdevice* pagedevice = nullptr;
webview* pageview = nullptr;

namespace {

// Each call hands the page UTF-8 text; the page's view object takes it (Module.vandrelView).
EM_JS(void, showscreen, (const char* lines, int row, int column), {
    Module.vandrelView.screen(UTF8ToString(lines).split('\n'), row, column);
});
EM_JS(void, showprinted, (const char* text), {
    Module.vandrelView.printed(UTF8ToString(text));
});
EM_JS(void, showentry, (int open, const char* text, int caret, int accepted), {
    Module.vandrelView.entry(!!open, UTF8ToString(text), caret, !!accepted);
});
EM_JS(void, showreview, (int open, const char* line, int column, int row), {
    Module.vandrelView.review(!!open, UTF8ToString(line), column, row);
});
EM_JS(void, showmenu, (int running, int voiceitem, int sapi5item, int sapi5checked, int braillechecked,
                       const char* caption), {
    Module.vandrelView.menu({running: !!running, voiceitem: !!voiceitem, sapi5item: !!sapi5item,
                             sapi5checked: !!sapi5checked, braillechecked: !!braillechecked,
                             caption: UTF8ToString(caption)});
});
EM_JS(void, showbox, (const char* text, int error), {
    Module.vandrelView.box(UTF8ToString(text), !!error);
});
EM_JS(void, closebox, (), {
    Module.vandrelView.box(null, false);
});

// The text's characters at positions before `at`, counted as UTF-16 units the page counts in.
int unitsbefore(const std::string& cp1250, std::size_t at)
{
    int n = 0;
    for (std::size_t i = 0; i < at && i < cp1250.size(); ++i)
        n += codepage::tounicode(static_cast<unsigned char>(cp1250[i])) > 0xFFFF ? 2 : 1;
    return n;
}

}  // namespace

webview::webview()
{
    pageview = this;
}

webview::~webview()
{
    screen::onchange(nullptr);
    if (port)
        port->box = nullptr;
    pageview = nullptr;
}

void webview::attach(frontdevice& d, webport& p)
{
    device = &d;
    port = &p;
    port->box = [this](const std::string& text, bool error) { box(text, error); };
    screen::onchange([this] { sendscreen(); });
    sendscreen();
}

void webview::sendscreen()
{
    std::string text;
    for (const std::string& line : screen::lines()) {
        if (!text.empty() || &line != &screen::lines().front())
            text += '\n';
        text += codepage::toutf8(line);
    }
    showscreen(text.c_str(), screen::scrcursor.getrow(), screen::scrcursor.getcolumn());
}

void webview::printed(const std::string& cp1250)
{
    showprinted(codepage::toutf8(cp1250).c_str());
}

void webview::entryshown()
{
    entrychanged();
}

void webview::entrychanged()
{
    showentry(1, codepage::toutf8(entrydialog::text).c_str(), unitsbefore(entrydialog::text, entrydialog::caret), 0);
}

void webview::entryhidden(bool accepted)
{
    showentry(0, "", 0, accepted);
}

void webview::reviewshown()
{
    reviewchanged();
}

void webview::reviewchanged()
{
    const screencopy& copy = screenreview::copy;
    const std::size_t line = copy.lineof(screenreview::caret);
    const std::string& text = copy.lines()[line];
    showreview(1, codepage::toutf8(text).c_str(), unitsbefore(text, screenreview::caret - copy.linestart(line)),
               static_cast<int>(line));
}

void webview::reviewhidden()
{
    showreview(0, "", 0, 0);
}

void webview::showtexts()
{
    menuchanged();
}

void webview::menuchanged()
{
    showmenu(session::running, session::voiceitem, session::sapi5item, session::sapi5checked, session::braillechecked,
             codepage::toutf8(session::caption).c_str());
}

void webview::box(const std::string& text, bool error)
{
    boxopen = true;
    showbox(text.c_str(), error);
    while (boxopen && !device->quitting() && !messages::ending())
        port->wait(true, 1000);
    boxopen = false;
    closebox();
}
