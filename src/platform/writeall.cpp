// SPDX-License-Identifier: GPL-3.0-or-later
#include "writeall.h"

#include <cerrno>
#include <unistd.h>

bool writeall(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t put = ::write(fd, data.data() + done, data.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}
