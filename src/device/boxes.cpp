// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxes.h"

#include "platform/codepage.h"
#include "platform/trace.h"
#include "port/port.h"

namespace {
std::string lastshown;
}  // namespace

void showerror(const std::string& utf8text)
{
    trace::error(utf8text);
    port::current().messagebox(utf8text, true);
}

void showmessage(const std::string& cp1250text)
{
    const std::string utf8 = codepage::toutf8(cp1250text);
    trace::message(utf8);
    lastshown = utf8;
    port::current().messagebox(utf8, false);
}

const std::string& lastmessage()
{
    return lastshown;
}
