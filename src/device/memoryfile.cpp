// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoryfile.h"

#include "boxes.h"
#include "session.h"

#include "platform/codepage.h"
#include "port/port.h"
#include "runtime/memory.h"
#include "text/desktoptexts.h"

#include <algorithm>

namespace {

void tell(desktoptexts::id which)
{
    port::post([which] { guarded([which] { showmessage(codepage::fromutf8(desktoptexts::text(which))); }); });
}

}  // namespace

bool takememoryfile(const std::uint8_t* bytes, std::size_t length)
{
    if (length > memory::ram.size()) {
        tell(desktoptexts::ramtoolong);
        return false;
    }
    // The run in progress reads and writes the memory: an image put under it would be lost.
    if (session::running) {
        tell(desktoptexts::ramwhilerunning);
        return false;
    }
    memory::ram.fill(0);
    std::copy_n(bytes, length, memory::ram.begin());
    // The user has put an image of their own in place of one that could not be read.
    memory::imagekept = false;
    try {
        saveram();
    } catch (const std::exception& e) {
        const std::string why = e.what();
        port::post([why] { showerror(why); });
        return true;
    }
    tell(desktoptexts::ramloaded);
    return true;
}
