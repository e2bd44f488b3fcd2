// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal.h"

#include "wrap.h"

#include "device/boxes.h"
#include "device/entry.h"
#include "device/review.h"
#include "device/session.h"
#include "platform/codepage.h"
#include "platform/writeall.h"
#include "platform/keys.h"
#include "runtime/screen.h"
#include "text/desktoptexts.h"
#include "text/resourcelocalizer.h"

#include <algorithm>
#include <cerrno>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Enough ended lines to fill any terminal again after a resize.
constexpr std::size_t kept = 500;

void exitprogram()
{
    guarded([] { session::exitsubmenuClick(); });
}

// Rows of a line edited in place with a caret at index caret: appended to rows, the cursor put
// at the caret.
void field(std::vector<std::string>& rows, const std::string& line, std::size_t caret, std::size_t width,
           std::size_t& row, std::size_t& column)
{
    std::vector<std::string> more = wrap::columns(line, width);
    if (caret / width >= more.size())
        more.resize(caret / width + 1);
    row = rows.size() + caret / width;
    column = caret % width;
    rows.insert(rows.end(), more.begin(), more.end());
}

}  // namespace

terminal::terminal(const charset& s) : set(s), live([this](const std::string& text) { write(text); }) {}

std::unique_ptr<terminal> terminal::open(const charset& set, std::string& error)
{
    std::unique_ptr<terminal> t(new terminal(set));
    if (tcgetattr(STDIN_FILENO, &t->saved) != 0) {
        error = "cannot read the terminal's mode";
        return nullptr;
    }
    termios mode = t->saved;
    // Single keys, unechoed, Ctrl+C and Ctrl+S among them; the output turns "\n" into "\r\n" and
    // nothing else.
    mode.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
    mode.c_iflag &= ~(IXON | ICRNL | INLCR | ISTRIP);
    mode.c_oflag |= OPOST | ONLCR;
    mode.c_oflag &= ~(OCRNL | ONOCR | ONLRET);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &mode) != 0) {
        error = "cannot put the terminal into raw mode";
        return nullptr;
    }
    t->raw = true;
    t->width = t->queriedwidth();
    t->live.setwidth(t->width);
    return t;
}

terminal::~terminal()
{
    restore();
}

std::size_t terminal::queriedwidth() const
{
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return screen::columns;
    return size.ws_col;
}

void terminal::restore()
{
    if (raw && (live.rows() > 1 || !current.empty() || entryopen || reviewopen))
        live.freeze(live.rows());
    flush();
    if (!raw)
        return;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    raw = false;
}

void terminal::attach(frontdevice& d, termport& p)
{
    device = &d;
    port = &p;
    port->watch(STDIN_FILENO, [this] { readkeys(); });
    port->box = [this](const std::string& text, bool error) { box(text, error); };
    port->ending = exitprogram;
    port->resized = [this] { resized(); };
    port->beforesleep = [this] { flush(); };
    port->catchsignals();
}

void terminal::begin()
{
    if (width < screen::columns)
        notice(desktoptexts::filled(desktoptexts::narrowterminal, std::to_string(width)));
}

void terminal::readkeys()
{
    char buffer[256];
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (got <= 0) {
        // The terminal has gone (hung up): the program ends as Exit does.
        port->watch(-1, nullptr);
        port->post(exitprogram);
        return;
    }
    for (const auto& k : decoder.feed(set.in(std::string(buffer, static_cast<std::size_t>(got))))) {
        if (k.ending)
            port->post(exitprogram);
        else
            deliver(k.k);
    }
}

void terminal::deliver(const devicekey& k)
{
    if (boxopen) {
        // A box takes Enter, Escape or Space as its answer, and nothing else.
        if (k.code == keys::enter || k.code == keys::escape || k.code == keys::space)
            boxopen = false;
        return;
    }
    const auto to = device->top();
    // Enter leaves the review as Escape does: console screen readers keep Escape for themselves.
    const devicekey key = to == frontdevice::window::review && k.code == keys::enter && k.mods == 0
                              ? namedkey("Escape") : k;
    // The terminal tells no releases: each key comes up as soon as it has gone down.
    for (bool press : {true, false})
        port->post([this, key, press, to] { device->key(key, press, to); });
}

void terminal::box(const std::string& text, bool error)
{
    above(codepage::fromutf8((error ? "! " : "") + text));
    boxopen = true;
    device->modal([this] { return !boxopen; });
    boxopen = false;
}

void terminal::notice(const std::string& utf8)
{
    above(codepage::fromutf8(utf8));
}

void terminal::write(const std::string& cp1250)
{
    if (!gone)
        gathered += set.out(cp1250);
}

void terminal::flush()
{
    const std::string out = std::move(gathered);
    gathered.clear();
    if (gone || out.empty())
        return;
    if (!writeall(STDOUT_FILENO, out)) {
        // Nobody reads the terminal any more: the program ends as Exit does.
        gone = true;
        if (port)
            port->post(exitprogram);
    }
}

terminal::layout terminal::laidout() const
{
    std::vector<std::string> rows;
    std::size_t row = 0, col = 0;
    if (!current.empty() || (!entryopen && !reviewopen)) {
        rows = wrap::words(current, width);
        row = rows.size() - 1;
        col = rows.back().size();
    }
    if (entryopen) {
        const std::string prompt = message(23) + ": ";
        field(rows, wrap::blanked(prompt + entrydialog::text), prompt.size() + entrydialog::caret, width, row, col);
    }
    if (reviewopen) {
        const screencopy& copy = screenreview::copy;
        const std::size_t line = copy.lineof(screenreview::caret);
        const std::string text = wrap::trimmed(wrap::blanked(copy.line(line)));
        // Past the end of the text the cursor waits just after it, where the line ends.
        const std::size_t caret = std::min(screenreview::caret - copy.linestart(line), text.size());
        field(rows, text, caret, width, row, col);
    }
    return {rows, row, col};
}

void terminal::render()
{
    const layout l = laidout();
    live.show(l.rows, l.row, l.column);
}

void terminal::remember(const std::string& line)
{
    history.push_back(line);
    if (history.size() > kept)
        history.pop_front();
}

void terminal::endline()
{
    current = wrap::trimmed(current);
    render();
    const std::size_t rows = wrap::words(current, width).size();
    remember(current);
    current.clear();
    live.freeze(rows);
    render();
}

void terminal::above(const std::string& cp1250)
{
    live.clear();
    for (const auto& row : wrap::words(wrap::blanked(cp1250), width))
        write(wrap::trimmed(row) + "\n");
    remember(cp1250);
    render();
}

void terminal::printed(const std::string& cp1250)
{
    if (wrap::printedinto(current, column, cp1250))
        endline();
    else
        render();
}

void terminal::keytaken(const std::string& key)
{
    // The answer stays on the screen after its question, for the screen reader to find.
    if (key.size() != 1 || static_cast<unsigned char>(key[0]) < 0x20 || key[0] == 0x7f)
        return;
    if (!current.empty() && current.back() != ' ')
        current += ' ';
    current += key;
    endline();
}

void terminal::entryshown()
{
    if (!current.empty())
        endline();
    entryopen = true;
    render();
}

void terminal::entrychanged()
{
    render();
}

void terminal::entryhidden(bool)
{
    render();
    remember(message(23) + ": " + entrydialog::text);
    live.freeze(live.rows());
    entryopen = false;
    render();
}

void terminal::reviewshown()
{
    reviewopen = true;
    render();
}

void terminal::reviewchanged()
{
    render();
}

void terminal::reviewhidden()
{
    reviewopen = false;
    render();
}

void terminal::resized()
{
    const std::size_t now = queriedwidth();
    if (now == width)
        return;
    const bool wasnarrow = width < screen::columns;
    width = now;
    live.setwidth(width);
    winsize size{};
    const std::size_t height = ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 ? size.ws_row : 24;
    // The screen drawn again at the new width: the last lines that fit above the rows being
    // edited, then those rows.
    write("\x1b[H\x1b[2J");
    live.forget();
    std::vector<std::string> rows;
    const std::size_t editing = laidout().rows.size();
    const std::size_t room = height > editing ? height - editing : 0;
    for (auto it = history.rbegin(); it != history.rend() && rows.size() < room; ++it) {
        auto wrapped = wrap::words(wrap::blanked(*it), width);
        rows.insert(rows.begin(), wrapped.begin(), wrapped.end());
    }
    if (rows.size() > room)
        rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(rows.size() - room));
    for (const auto& row : rows)
        write(wrap::trimmed(row) + "\n");
    render();
    if (!wasnarrow && width < screen::columns)
        notice(desktoptexts::filled(desktoptexts::narrowterminal, std::to_string(width)));
}
