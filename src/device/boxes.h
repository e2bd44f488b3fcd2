// SPDX-License-Identifier: GPL-3.0-or-later
// The error box and the plain message box: traced, then shown by the front end, which returns
// once the user has answered.
#pragma once

#include "platform/messages.h"

#include <exception>
#include <string>

// Shows text (UTF-8) in the error box.
void showerror(const std::string& utf8text);
// Shows a message (code page 1250) in a message box.
void showmessage(const std::string& cp1250text);
// The text (UTF-8) of the last message box shown, empty before the first: what a program that
// stops itself stopped on.
const std::string& lastmessage();

// Runs a handler that the front end calls, so that no exception crosses its event loop: an error
// is shown in the error box; an ending in progress unwinds quietly.
template <class F>
void guarded(F&& handler)
{
    try {
        handler();
    } catch (const runaborted&) {
    } catch (const std::exception& e) {
        showerror(e.what());
    }
}
