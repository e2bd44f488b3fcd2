// SPDX-License-Identifier: GPL-3.0-or-later
#include "termport.h"

#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

termport::termport()
{
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make the wake pipe");
    port::install(this);
}

termport::~termport()
{
    port::install(nullptr);
    close(wake_[0]);
    close(wake_[1]);
}

void termport::watch(int fd, std::function<void()> readable)
{
    watched = fd;
    onreadable = std::move(readable);
}

void termport::sleep(int timeout)
{
    pollfd fds[2] = {{wake_[0], POLLIN, 0}, {watched, POLLIN, 0}};
    const int n = poll(fds, watched >= 0 ? 2 : 1, timeout);
    if (n > 0 && (fds[0].revents & POLLIN)) {
        char drained[64];
        bool signalled = false;
        for (ssize_t got; (got = read(wake_[0], drained, sizeof drained)) > 0;)
            signalled = signalled || std::find(drained, drained + got, 's') != drained + got;
        if (signalled && woken)
            woken();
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
