// SPDX-License-Identifier: GPL-3.0-or-later
#include "brldisplay.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <brlapi.h>

namespace brldisplay {

namespace {

// How long a lost or absent server is left alone before the next try: two seconds, doubled after
// each failed try up to half a minute, so a desktop without BRLTTY is not woken every moment.
constexpr auto firstretry = std::chrono::seconds(2);
constexpr auto lastretry = std::chrono::seconds(30);

// BrlAPI's default handler of an error the server reports aborts the program; the connection is
// dropped and made again instead.
thread_local bool serverfailed = false;
void BRLAPI_STDCALL onexception(brlapi_handle_t*, int, brlapi_packetType_t, const void*, size_t)
{
    serverfailed = true;
}

std::optional<key> translate(brlapi_keyCode_t code)
{
    if ((code & BRLAPI_KEY_TYPE_MASK) != BRLAPI_KEY_TYPE_CMD)
        return std::nullopt;
    const brlapi_keyCode_t block = code & BRLAPI_KEY_CMD_BLK_MASK;
    const int arg = static_cast<int>(code & BRLAPI_KEY_CMD_ARG_MASK);
    if (block == BRLAPI_KEY_CMD_ROUTE)
        return key{key::route, arg};
    if (block == BRLAPI_KEY_CMD_PASSDOTS)
        return key{key::dots, arg & (0x3f | BRLAPI_DOTC)};
    switch (code & BRLAPI_KEY_CODE_MASK) {
    case BRLAPI_KEY_CMD_FWINLT:
        return key{key::panleft};
    case BRLAPI_KEY_CMD_FWINRT:
        return key{key::panright};
    case BRLAPI_KEY_CMD_LNUP:
        return key{key::lineup};
    case BRLAPI_KEY_CMD_LNDN:
        return key{key::linedown};
    default:
        return std::nullopt;
    }
}

// Cuts or pads UTF-8 text to exactly n characters, as the server wants it.
std::string fit(const std::string& text, int n)
{
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < text.size() && count < n;) {
        std::size_t len = 1;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xf0)
            len = 4;
        else if (c >= 0xe0)
            len = 3;
        else if (c >= 0xc0)
            len = 2;
        out.append(text, i, len);
        i += len;
        ++count;
    }
    out.append(static_cast<std::size_t>(n - count), ' ');
    return out;
}

}  // namespace

struct display::worker {
    std::function<void(key)> keys;
    std::function<void()> widthchanged;
    // Lives on the creating thread and receives what the thread posts; posts still pending when
    // it goes are dropped.
    std::unique_ptr<QObject> home = std::make_unique<QObject>();

    std::mutex m;
    std::condition_variable wake;
    bool enabled = false, stopping = false, finished = false, changed = false;
    std::string text;
    int cursor = -1;
    std::atomic<int> cells{0};
    // Wakes a connected thread, which otherwise sleeps until the server sends something.
    const int wakefd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

    ~worker()
    {
        if (wakefd >= 0)
            close(wakefd);
    }

    void nudge()
    {
        const std::uint64_t one = 1;
        // A write that fails finds the counter full, which wakes the thread as well.
        if (wakefd >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(wakefd, &one, sizeof one);
        }
    }

    void post(std::function<void()> f)
    {
        std::lock_guard lock(m);
        if (!stopping)
            QMetaObject::invokeMethod(home.get(), std::move(f), Qt::QueuedConnection);
    }
    void setwidth(int n)
    {
        if (cells.exchange(n) != n)
            post([this] {
                if (widthchanged)
                    widthchanged();
            });
    }

    void run()
    {
        pthread_setname_np(pthread_self(), "braille");
        // A server gone away must not kill the program with SIGPIPE: the write fails instead.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

        std::vector<char> storage(brlapi_getHandleSize());
        auto* h = reinterpret_cast<brlapi_handle_t*>(storage.data());
        std::unique_lock lock(m);
        auto retry = firstretry;
        while (!stopping) {
            if (!enabled) {
                wake.wait(lock, [this] { return stopping || enabled; });
                retry = firstretry;
                continue;
            }
            lock.unlock();
            const bool up = session(h);
            lock.lock();
            if (up) {
                retry = firstretry;
            } else {
                wake.wait_for(lock, retry, [this] { return stopping || !enabled; });
                retry = std::min<std::chrono::seconds>(retry * 2, lastretry);
            }
        }
        finished = true;
        wake.notify_all();
    }

    // One connection, kept while enabled and healthy; false when it failed.
    bool session(brlapi_handle_t* h)
    {
        serverfailed = false;
        const int fd = brlapi__openConnection(h, nullptr, nullptr);
        if (fd < 0)
            return false;
        brlapi__setExceptionHandler(h, onexception);
        unsigned int x = 0, y = 0;
        if (brlapi__enterTtyModeWithPath(h, nullptr, 0, nullptr) < 0 ||
            brlapi__getDisplaySize(h, &x, &y) < 0 || x == 0) {
            brlapi__closeConnection(h);
            return false;
        }
        const int n = static_cast<int>(x);
        setwidth(n);
        {
            std::lock_guard lock(m);
            changed = true;
        }
        bool healthy = true;
        while (healthy && !serverfailed) {
            std::optional<std::pair<std::string, int>> write;
            {
                std::lock_guard lock(m);
                if (stopping || !enabled)
                    break;
                if (changed)
                    write = {fit(text, n), cursor};
                changed = false;
            }
            if (write) {
                brlapi_writeArguments_t wa = BRLAPI_WRITEARGUMENTS_INITIALIZER;
                wa.regionBegin = 1;
                wa.regionSize = n;
                wa.text = write->first.c_str();
                wa.textSize = static_cast<int>(write->first.size());
                wa.cursor = write->second >= 0 && write->second < n ? write->second + 1 : BRLAPI_CURSOR_OFF;
                wa.charset = "UTF-8";
                healthy = brlapi__write(h, &wa) >= 0;
            }
            if (!healthy)
                break;
            // Sleeps until the server sends a key (or goes) or the program has new text.
            pollfd wait[2] = {{fd, POLLIN, 0}, {wakefd, POLLIN, 0}};
            if (poll(wait, wakefd >= 0 ? 2 : 1, -1) < 0) {
                healthy = errno == EINTR;
                continue;
            }
            if (wait[1].revents & POLLIN) {
                std::uint64_t count = 0;
                [[maybe_unused]] const ssize_t got = ::read(wakefd, &count, sizeof count);
            }
            if (wait[0].revents) {
                brlapi_keyCode_t code = 0;
                const int got = brlapi__readKeyWithTimeout(h, 0, &code);
                if (got < 0)
                    healthy = false;
                else if (got > 0)
                    if (const auto k = translate(code))
                        post([this, k = *k] { keys(k); });
            }
        }
        if (healthy && !serverfailed)
            brlapi__leaveTtyMode(h);
        brlapi__closeConnection(h);
        setwidth(0);
        return healthy && !serverfailed;
    }
};

display::display(std::function<void(key)> keys) : w(std::make_shared<worker>())
{
    w->keys = std::move(keys);
    std::thread([w = w] { w->run(); }).detach();
}

display::~display()
{
    std::unique_lock lock(w->m);
    w->stopping = true;
    w->wake.notify_all();
    w->nudge();
    // A connection in progress to a server that does not answer is not waited for: the thread
    // keeps what it uses and ends on its own.
    w->wake.wait_for(lock, std::chrono::milliseconds(500), [this] { return w->finished; });
    w->home.reset();
}

void display::enable(bool on)
{
    {
        std::lock_guard lock(w->m);
        w->enabled = on;
        w->changed = true;
    }
    w->wake.notify_all();
    w->nudge();
}

void display::show(const std::string& text, int cursor)
{
    {
        std::lock_guard lock(w->m);
        if (w->text == text && w->cursor == cursor)
            return;
        w->text = text;
        w->cursor = cursor;
        w->changed = true;
    }
    w->nudge();
}

int display::width() const
{
    return w->cells;
}

void display::onwidth(std::function<void()> f)
{
    w->widthchanged = std::move(f);
}

}  // namespace brldisplay
