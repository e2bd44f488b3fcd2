// SPDX-License-Identifier: GPL-3.0-or-later
#include "termport.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// The wake pipe's write end, for the signal handlers: 'e' for an ending signal, 'w' for a resize.
volatile int signalfd = -1;

void signalled(int s)
{
    if (signalfd >= 0) {
        const char c = s == SIGWINCH ? 'w' : 'e';
        [[maybe_unused]] const ssize_t written = ::write(signalfd, &c, 1);
    }
}

}  // namespace

termport::termport()
{
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make the wake pipe");
    port::install(this);
}

termport::~termport()
{
    signalfd = -1;
    port::install(nullptr);
    close(wake_[0]);
    close(wake_[1]);
}

void termport::watch(int fd, std::function<void()> readable)
{
    watched = fd;
    onreadable = std::move(readable);
}

void termport::catchsignals()
{
    signalfd = wake_[1];
    struct sigaction a {};
    a.sa_handler = signalled;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGHUP, SIGINT, SIGWINCH})
        sigaction(s, &a, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

void termport::sleep(int timeout)
{
    if (beforesleep)
        beforesleep();
    pollfd fds[2] = {{wake_[0], POLLIN, 0}, {watched, POLLIN, 0}};
    const int n = poll(fds, watched >= 0 ? 2 : 1, timeout);
    if (n > 0 && (fds[0].revents & POLLIN)) {
        char drained[64];
        bool ended = false, resize = false;
        for (ssize_t got; (got = read(wake_[0], drained, sizeof drained)) > 0;) {
            ended = ended || std::find(drained, drained + got, 'e') != drained + got;
            resize = resize || std::find(drained, drained + got, 'w') != drained + got;
        }
        if (resize && resized)
            resized();
        if (ended && ending)
            ending();
    }
    if (n > 0 && watched >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) && onreadable)
        onreadable();
}

void termport::wake()
{
    const char one = 'p';
    // A full pipe already wakes the loop.
    [[maybe_unused]] const ssize_t written = write(wake_[1], &one, 1);
}
