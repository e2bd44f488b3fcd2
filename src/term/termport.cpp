#include "termport.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

termport::termport()
{
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make the wake pipe");
    port::install(this);
}

termport::~termport()
{
    port::install(nullptr);
    close(wake[0]);
    close(wake[1]);
}

void termport::watch(int fd, std::function<void()> readable)
{
    watched = fd;
    onreadable = std::move(readable);
}

void termport::wait(bool block, int ms)
{
    using clock = std::chrono::steady_clock;
    bool pending;
    {
        std::lock_guard<std::mutex> l(m);
        pending = !posted.empty();
    }
    int timeout = block && !pending ? std::max(ms, 0) : 0;
    if (timing) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - clock::now()).count();
        timeout = std::min<long long>(timeout, std::max<long long>(left, 0));
    }
    if (nextturn) {
        if (const int t = nextturn(); t >= 0)
            timeout = std::min(timeout, t);
    }
    pollfd fds[2] = {{wake[0], POLLIN, 0}, {watched, POLLIN, 0}};
    const int n = poll(fds, watched >= 0 ? 2 : 1, timeout);
    if (n > 0 && (fds[0].revents & POLLIN)) {
        char drained[64];
        bool signalled = false;
        for (ssize_t got; (got = read(wake[0], drained, sizeof drained)) > 0;)
            signalled = signalled || std::find(drained, drained + got, 's') != drained + got;
        if (signalled && woken)
            woken();
    }
    if (n > 0 && watched >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) && onreadable)
        onreadable();
    // The work posted so far, one at a time: a piece may wait, and the waits inside it run the
    // pieces after it.
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard<std::mutex> l(m);
            if (posted.empty())
                break;
            work = std::move(posted.front());
            posted.pop_front();
        }
        work();
    }
    if (timing && clock::now() >= due) {
        timing = false;
        if (auto f = expired)
            f();
    }
    if (turn)
        turn();
}

void termport::post(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> l(m);
        posted.push_back(std::move(work));
    }
    const char one = 'p';
    // A full pipe already wakes the loop.
    [[maybe_unused]] const ssize_t written = write(wake[1], &one, 1);
}

void termport::starttimer(int ms, std::function<void()> f)
{
    expired = std::move(f);
    due = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    timing = true;
}

void termport::stoptimer()
{
    timing = false;
}

void termport::messagebox(const std::string& text, bool error)
{
    if (box)
        box(text, error);
}
