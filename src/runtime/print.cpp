// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen.h"
#include "vdrcommands.h"

#include "platform/trace.h"
#include "speech/service.h"

namespace vdrcommands {

using screen::printmode;

namespace {
std::function<void(const std::string&, std::uint8_t)> printwatcher;

bool pausechar(char ch)
{
    return ch == '.' || ch == ',' || ch == ';' || ch == '?';
}
}  // namespace

void onprinted(std::function<void(const std::string&, std::uint8_t)> f)
{
    printwatcher = std::move(f);
}

std::string spokentext(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
        ++i;
    while (i < text.size() && pausechar(text[i]))
        ++i;
    return text.substr(i);
}

void print(const std::string& text, std::uint8_t mode)
{
    trace::print(text, mode);
    printmode = mode;
    scrwrite(text);
    if (printwatcher)
        printwatcher(text, mode);
    if (text.empty())
        return;
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
        ++i;
    if (i < text.size() && pausechar(text[i])) {
        // Leading punctuation is heard as pauses, not read out.
        while (i < text.size() && pausechar(text[i])) {
            Sleep(300);
            ++i;
        }
        speakwait(text.substr(i));
    } else {
        speakwait(text);
    }
}

}  // namespace vdrcommands
