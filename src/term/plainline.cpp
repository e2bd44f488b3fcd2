// SPDX-License-Identifier: GPL-3.0-or-later
#include "plainline.h"

#include "wrap.h"

#include "device/boxes.h"
#include "device/entry.h"
#include "device/session.h"
#include "platform/codepage.h"
#include "platform/writeall.h"
#include "runtime/input.h"
#include "text/resourcelocalizer.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <unistd.h>

namespace {

void exitprogram()
{
    guarded([] { session::exitsubmenuClick(); });
}

}  // namespace

plainline::plainline(const charset& s, bool e) : set(s), echo(e) {}

plainline::~plainline()
{
    oninkeyempty(nullptr);
}

void plainline::attach(frontdevice& d, termport& p)
{
    device = &d;
    port = &p;
    port->watch(STDIN_FILENO, [this] { readlines(); });
    port->box = [this](const std::string& text, bool error) { notice((error ? "! " : "") + text); };
    port->ending = exitprogram;
    port->catchsignals();
    oninkeyempty([this] {
        inkeywaiting = true;
        // A key delivered and not taken (it was not one for INKEY$): the next line may go.
        if (posting == 0)
            awaitingtake = false;
        offer();
    });
}

void plainline::readlines()
{
    char buffer[4096];
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (got <= 0) {
        ended = true;
        port->watch(-1, nullptr);
        if (!partial.empty())
            lines.push_back(set.in(std::exchange(partial, {})));
    } else {
        partial.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = partial.find('\n')) != std::string::npos;) {
            std::string line = partial.substr(0, end);
            partial.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(set.in(line));
        }
    }
    offer();
}

void plainline::offer()
{
    if (leaving)
        return;
    const bool entrywaits = entryopen && fed != device->showings();
    const bool inkeywaits = !entryopen && inkeywaiting && posting == 0 && !awaitingtake;
    if (!entrywaits && !inkeywaits)
        return;
    if (lines.empty()) {
        if (ended) {
            leaving = true;
            port->post(exitprogram);
        }
        return;
    }
    const std::string line = lines.front();
    lines.pop_front();
    std::vector<devicekey> keys;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t start = i;
        codepage::nextutf8(line, i);
        keys.push_back(typedkey(line.substr(start, i - start)));
        if (inkeywaits)
            break;
    }
    if (entrywaits) {
        fed = device->showings();
        keys.push_back(namedkey("Enter"));
    } else {
        if (keys.empty())
            keys.push_back(namedkey("Enter"));
        awaitingtake = true;
    }
    send(keys);
}

void plainline::send(const std::vector<devicekey>& keys)
{
    const auto to = device->top();
    for (const auto& k : keys)
        for (bool press : {true, false}) {
            ++posting;
            port->post([this, k, press, to] {
                --posting;
                device->key(k, press, to);
            });
        }
}

void plainline::write(const std::string& cp1250)
{
    if (gone)
        return;
    const std::string bytes = set.out(cp1250);
    if (!bytes.empty())
        linestart = bytes.back() == '\n';
    if (!writeall(STDOUT_FILENO, bytes)) {
        // Nobody reads the output any more: the program ends as Exit does.
        gone = true;
        if (port && !leaving) {
            leaving = true;
            port->post(exitprogram);
        }
    }
}

void plainline::flush()
{
    const std::string text = wrap::trimmed(current);
    if (text.size() > written)
        write(text.substr(written));
    written = std::max(written, text.size());
}

void plainline::endline(bool writeend)
{
    flush();
    if (writeend)
        write("\n");
    current.clear();
    written = 0;
}

void plainline::finish()
{
    if (!linestart)
        write("\n");
}

void plainline::notice(const std::string& utf8)
{
    if (!current.empty())
        endline(true);
    write(wrap::blanked(codepage::fromutf8(utf8)) + "\n");
}

void plainline::printed(const std::string& cp1250)
{
    if (wrap::printedinto(current, column, cp1250))
        endline(true);
    else
        flush();
}

void plainline::keytaken(const std::string& key)
{
    inkeywaiting = false;
    awaitingtake = false;
    if (!echo) {
        // The terminal showed the line typed, and its end.
        current.clear();
        written = 0;
        return;
    }
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 0x20 && key[0] != 0x7f) {
        if (!current.empty() && current.back() != ' ')
            current += ' ';
        current += key;
    }
    endline(true);
}

void plainline::entryshown()
{
    inkeywaiting = false;
    if (!current.empty())
        endline(true);
    write(message(23) + ": ");
    entryopen = true;
    offer();
}

void plainline::entryhidden(bool)
{
    entryopen = false;
    if (echo)
        write(wrap::blanked(entrydialog::text) + "\n");
}
