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

// Where a printed text's words start: after its leading blanks and the pause marks that follow
// them, whose number goes to pauses.
std::size_t wordsat(const std::string& text, int& pauses)
{
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
        ++i;
    for (pauses = 0; i < text.size() && pausechar(text[i]); ++i)
        ++pauses;
    return i;
}
}  // namespace

void onprinted(std::function<void(const std::string&, std::uint8_t)> f)
{
    printwatcher = std::move(f);
}

std::string spokentext(const std::string& text)
{
    int pauses = 0;
    return text.substr(wordsat(text, pauses));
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
    int pauses = 0;
    const std::size_t words = wordsat(text, pauses);
    if (pauses > 0) {
        // Leading punctuation is heard as pauses, not read out.
        for (int n = 0; n < pauses; ++n)
            Sleep(300);
        speakwait(text.substr(words));
    } else {
        speakwait(text);
    }
}

}  // namespace vdrcommands
