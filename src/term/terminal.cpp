// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal.h"

#include "device/boxes.h"
#include "device/entry.h"
#include "device/review.h"
#include "device/session.h"
#include "platform/codepage.h"
#include "platform/keys.h"
#include "runtime/screen.h"
#include "text/resourcelocalizer.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <map>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The loop's wake pipe, for the signal handler.
volatile int signalfd = -1;

void ending(int)
{
    if (signalfd >= 0) {
        const char s = 's';
        [[maybe_unused]] const ssize_t written = ::write(signalfd, &s, 1);
    }
}

// Control sequences of the keys the device reads: CSI or SS3 with the final character, and the
// numbered ones with "~".
const std::map<std::string, std::string> sequences = {
    {"[A", "Up"},    {"[B", "Down"},  {"[C", "Right"},  {"[D", "Left"},   {"[H", "Home"},  {"[F", "End"},
    {"OA", "Up"},    {"OB", "Down"},  {"OC", "Right"},  {"OD", "Left"},   {"OH", "Home"},  {"OF", "End"},
    {"[1~", "Home"}, {"[7~", "Home"}, {"[4~", "End"},   {"[8~", "End"},   {"[3~", "Delete"},
    {"OP", "F1"},    {"OQ", "F2"},    {"OR", "F3"},     {"OS", "F4"},     {"[[A", "F1"},   {"[[B", "F2"},
    {"[[C", "F3"},   {"[[D", "F4"},   {"[[E", "F5"},    {"[11~", "F1"},   {"[12~", "F2"},  {"[13~", "F3"},
    {"[14~", "F4"},  {"[15~", "F5"},  {"[17~", "F6"},   {"[18~", "F7"},   {"[19~", "F8"},  {"[20~", "F9"},
    {"[21~", "F10"}, {"[23~", "F11"}, {"[24~", "F12"}};

// The length of the control sequence that starts s (after ESC): up to its final character.
std::size_t sequencelength(const std::string& s)
{
    if (s.empty())
        return 0;
    if (s[0] == 'O')
        return s.size() >= 2 ? 2 : 0;
    if (s[0] != '[')
        return 0;
    std::size_t i = 1;
    if (i < s.size() && s[i] == '[')
        return s.size() >= 3 ? 3 : 0;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';'))
        ++i;
    return i < s.size() ? i + 1 : 0;
}

}  // namespace

std::unique_ptr<terminal> terminal::open(std::string& error)
{
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = "standard input and output must be a terminal to play in; to play a script, give "
                "--script FILE";
        return nullptr;
    }
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_col < screen::columns) {
        error = "the terminal is " + std::to_string(size.ws_col) +
                " columns wide, and the game's screen needs 80: widen it, or choose a smaller font";
        return nullptr;
    }
    std::unique_ptr<terminal> t(new terminal);
    if (tcgetattr(STDIN_FILENO, &t->saved) != 0) {
        error = "cannot read the terminal's mode";
        return nullptr;
    }
    termios mode = t->saved;
    // Single keys, unechoed, Ctrl+C and Ctrl+S among them; the output still turns \n into \r\n.
    mode.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
    mode.c_iflag &= ~(IXON | ICRNL | INLCR | ISTRIP);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &mode) != 0) {
        error = "cannot put the terminal into raw mode";
        return nullptr;
    }
    t->raw = true;
    return t;
}

terminal::~terminal()
{
    restore();
}

void terminal::restore()
{
    signalfd = -1;
    if (!raw)
        return;
    if (column != 0)
        write("\r\n");
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    raw = false;
}

void terminal::attach(frontdevice& d, termport& p)
{
    device = &d;
    port = &p;
    port->watch(STDIN_FILENO, [this] { readkeys(); });
    port->box = [this](const std::string& text, bool error) { box(text, error); };
    port->woken = [] { guarded([] { session::exitsubmenuClick(); }); };
    signalfd = port->wakefd();
    struct sigaction a {};
    a.sa_handler = ending;
    sigemptyset(&a.sa_mask);
    for (int s : {SIGTERM, SIGHUP, SIGINT})
        sigaction(s, &a, nullptr);
}

void terminal::readkeys()
{
    char buffer[256];
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) {
        // The terminal has gone (hung up): the program ends as Exit does.
        port->watch(-1, nullptr);
        port->post([] { guarded([] { session::exitsubmenuClick(); }); });
        return;
    }
    decode(pending + std::string(buffer, static_cast<std::size_t>(got)));
}

void terminal::decode(const std::string& bytes)
{
    pending.clear();
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0x1b) {
            const std::string rest = bytes.substr(i + 1);
            if (rest.empty()) {
                deliver(namedkey("Escape"));
                ++i;
                continue;
            }
            const std::size_t n = sequencelength(rest);
            if (n == 0 && (rest[0] == '[' || rest[0] == 'O') && rest.size() < 8) {
                // The rest of the sequence is still on its way.
                pending = bytes.substr(i);
                return;
            }
            if (n > 0) {
                std::string seq = rest.substr(0, n);
                std::string prefix;
                // "[1;5C", "[3;5~": the modifiers are 1 + (1 Shift, 2 Alt, 4 Ctrl).
                if (const auto semi = seq.find(';'); semi != std::string::npos) {
                    const int m = std::atoi(seq.c_str() + semi + 1) - 1;
                    prefix = std::string(m & 4 ? "Ctrl+" : "") + (m & 2 ? "Alt+" : "") + (m & 1 ? "Shift+" : "");
                    seq = seq.back() == '~' ? seq.substr(0, semi) + "~" : std::string("[") + seq.back();
                }
                if (const auto it = sequences.find(seq); it != sequences.end())
                    deliver(namedkey(prefix + it->second));
                i += 1 + n;
                continue;
            }
            // Escape and a character: Alt with that key.
            const std::size_t len = std::max<std::size_t>(codepage::utf8length(static_cast<unsigned char>(rest[0])), 1);
            deliver(namedkey("Alt+" + rest.substr(0, len)));
            i += 1 + len;
            continue;
        }
        if (b == 0x03 || b == 0x04) {
            // Ctrl+C and Ctrl+D end the program as Exit does.
            port->post([] { guarded([] { session::exitsubmenuClick(); }); });
            ++i;
            continue;
        }
        if (b == '\r' || b == '\n') {
            deliver(namedkey("Enter"));
            // A terminal that sends both for one Enter.
            i += (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        if (b == 0x7f || b == 0x08) {
            deliver(namedkey("Backspace"));
            ++i;
            continue;
        }
        if (b == '\t') {
            deliver({9, 0, "\t"});
            ++i;
            continue;
        }
        if (b < 0x20) {
            deliver(namedkey(std::string("Ctrl+") + static_cast<char>('a' + b - 1)));
            ++i;
            continue;
        }
        const std::size_t len = std::max<std::size_t>(codepage::utf8length(b), 1);
        if (i + len > bytes.size()) {
            pending = bytes.substr(i);
            return;
        }
        deliver(typedkey(bytes.substr(i, len)));
        i += len;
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
    // The terminal tells no releases: each key comes up as soon as it has gone down.
    const auto to = device->top();
    for (bool press : {true, false})
        port->post([this, k, press, to] { device->key(k, press, to); });
}

void terminal::box(const std::string& text, bool error)
{
    if (column != 0)
        newline();
    write((error ? "! " : "") + text);
    newline();
    boxopen = true;
    device->modal([this] { return !boxopen; });
    boxopen = false;
}

void terminal::newline()
{
    write("\r\n");
    column = 0;
    shownline.clear();
    shownat = 0;
}

void terminal::write(const std::string& utf8)
{
    for (std::size_t done = 0; done < utf8.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, utf8.data() + done, utf8.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

void terminal::showline(const std::string& cp1250, std::size_t at)
{
    // Blanks after the text and the cursor are left out: a screen reader would read them.
    const std::size_t end = std::max(cp1250.find_last_not_of(' ') + 1, at);
    const std::string text = cp1250.substr(0, std::min(end, cp1250.size()));
    if (text == shownline && at == shownat)
        return;
    shownline = text;
    shownat = at;
    std::string line = "\r\x1b[K" + codepage::toutf8(text) + "\r";
    if (at > 0)
        line += "\x1b[" + std::to_string(at) + "C";
    write(line);
    column = at;
}

void terminal::printed(const std::string& text)
{
    write(codepage::toutf8(text));
    column += text.size();
    const std::size_t now = screen::scrcursor.getcolumn();
    if (now == 0) {
        newline();
    } else if (now > column) {
        write(std::string(now - column, ' '));
        column = now;
    } else {
        column = now;
    }
}

void terminal::entryshown()
{
    if (column != 0)
        newline();
    entrychanged();
}

void terminal::entrychanged()
{
    const std::string prompt = message(23) + ": ";
    showline(prompt + entrydialog::text, prompt.size() + entrydialog::caret);
}

void terminal::entryhidden(bool)
{
    newline();
}

void terminal::reviewshown()
{
    if (column != 0)
        newline();
    reviewchanged();
}

void terminal::reviewchanged()
{
    const screencopy& copy = screenreview::copy;
    const std::size_t line = copy.lineof(screenreview::caret);
    std::string text = copy.lines()[line];
    // Control characters would move the terminal's cursor: shown as blanks.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32)
            c = ' ';
    showline(text, screenreview::caret - copy.linestart(line));
}

void terminal::reviewhidden()
{
    showline("", 0);
    if (device->entryshown())
        entrychanged();
}
