// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu.h"

#include "keeping.h"
#include "look.h"
#include "session.h"

#include "platform/codepage.h"
#include "platform/screenreader.h"
#include "text/desktoptexts.h"
#include "text/resourcelocalizer.h"

#include <stdexcept>

namespace menu {

namespace {

std::string catalogue(int n, bool dialog = false)
{
    return codepage::toutf8(message(n)) + (dialog ? "..." : "");
}

bool sharing(command c)
{
    return c == command::shareshared || c == command::sharereader || c == command::sharealone;
}

int sharingmode(command c)
{
    return static_cast<int>(c) - static_cast<int>(command::shareshared);
}

}  // namespace

const std::vector<item>& items()
{
    static const std::vector<item> all = {
        {command::start, "start", "Startsubmenu", group::program, kind::plain, {"Ctrl+S"}},
        {command::continuegame, "continue", "continueitem", group::program, kind::plain, {"Ctrl+K"}},
        {command::goback, "goback", "gobackitem", group::program, kind::plain, {"Ctrl+Z"}},
        {command::saveposition, "saveposition", "savepositionitem", group::program, kind::plain, {}, true},
        {command::loadposition, "loadposition", "loadpositionitem", group::program, kind::plain, {"Ctrl+O"}},
        {command::exit, "exit", "exitsubmenu", group::program, kind::plain, {}, true},
        {command::braille, "braille", "braillekeyboarditem", group::settings, kind::check, {"Ctrl+B"}},
        {command::sounds, "sounds", "soundssubmenu", group::settings, kind::plain, {"Ctrl+D"}},
        {command::voice, "voice", "Voicesubmenu", group::settings, kind::plain, {"Ctrl+H"}},
        {command::sapi5, "sapi5", "usesapi5submenu", group::settings, kind::check, {"Ctrl+P"}},
        {command::environment, "environment", "environmentsubmenu", group::settings, kind::plain, {"Ctrl+E"}},
        {command::shareshared, "shareshared", "sharingitem", group::screenreader, kind::radio, {}},
        {command::sharereader, "sharereader", "sharingitem", group::screenreader, kind::radio, {}},
        {command::sharealone, "sharealone", "sharingitem", group::screenreader, kind::radio, {}},
        {command::zoomin, "zoomin", "zoominitem", group::settings, kind::plain, {"Ctrl++", "Ctrl+="}, true},
        {command::zoomout, "zoomout", "zoomoutitem", group::settings, kind::plain, {"Ctrl+-"}},
        {command::zoomreset, "zoomreset", "zoomresetitem", group::settings, kind::plain, {"Ctrl+0"}},
        {command::contrast, "contrast", "highcontrastitem", group::settings, kind::check, {}},
        {command::about, "about", "aboutsubmenu", group::help, kind::plain, {}},
    };
    return all;
}

const std::vector<menuinfo>& menus()
{
    // The screen-reader submenu stands in Settings after the environment item.
    static const std::vector<menuinfo> all = {{group::program, "Programmenu", false},
                                              {group::settings, "settingsmenu", false},
                                              {group::screenreader, "screenreadermenu", true},
                                              {group::help, "helpmenu", false}};
    return all;
}

std::string title(group g)
{
    switch (g) {
    case group::program:
        return catalogue(2);
    case group::settings:
        return catalogue(4);
    case group::screenreader:
        return desktoptexts::text(desktoptexts::screenreadermenu);
    case group::help:
        return catalogue(34);
    }
    return {};
}

std::string text(command c)
{
    switch (c) {
    case command::start:
        return catalogue(3);
    case command::continuegame:
        return desktoptexts::text(desktoptexts::continuegame);
    case command::goback:
        return desktoptexts::text(desktoptexts::goback);
    case command::saveposition:
        return desktoptexts::text(desktoptexts::saveposition);
    case command::loadposition:
        return desktoptexts::text(desktoptexts::loadposition);
    case command::exit:
        return catalogue(33);
    case command::braille:
        return catalogue(46);
    case command::sounds:
        return catalogue(20, true);
    case command::voice:
        return catalogue(38, true);
    case command::sapi5:
        return catalogue(27);
    case command::environment:
        return catalogue(5, true);
    case command::shareshared:
    case command::sharereader:
    case command::sharealone:
        return desktoptexts::text(static_cast<desktoptexts::id>(desktoptexts::sharevoice + sharingmode(c)));
    case command::zoomin:
        return desktoptexts::text(desktoptexts::zoomin);
    case command::zoomout:
        return desktoptexts::text(desktoptexts::zoomout);
    case command::zoomreset:
        return desktoptexts::text(desktoptexts::zoomreset);
    case command::contrast:
        return desktoptexts::text(desktoptexts::highcontrast);
    case command::about:
        return catalogue(35);
    }
    return {};
}

bool enabled(command c)
{
    switch (c) {
    case command::start:
    case command::sounds:
    case command::sapi5:
    case command::environment:
    case command::about:
    case command::loadposition:
        return !session::running;
    case command::continuegame:
    case command::saveposition:
        return !session::running && keeping::cancontinue();
    case command::goback:
        return !session::running && keeping::cangoback();
    case command::voice:
        return session::voiceitem;
    default:
        return true;
    }
}

bool visible(command c)
{
    if (c == command::braille)
        return session::keyreleases();
    if (c == command::saveposition || c == command::loadposition)
        return session::choosesfiles();
    return c != command::sapi5 || session::sapi5item;
}

bool checked(command c)
{
    if (sharing(c))
        return static_cast<int>(screenreader::mode) == sharingmode(c);
    switch (c) {
    case command::braille:
        return session::braillechecked;
    case command::sapi5:
        return session::sapi5checked;
    case command::contrast:
        return look::contrast;
    default:
        return false;
    }
}

const item& of(command c)
{
    for (const auto& i : items())
        if (i.id == c)
            return i;
    throw std::logic_error("a menu command without its item");
}

const item* named(const std::string& name)
{
    for (const auto& i : items())
        if (name == i.name)
            return &i;
    return nullptr;
}

bool run(command c)
{
    if (!enabled(c) || !visible(c))
        return false;
    if (sharing(c)) {
        session::sharingitemClick(sharingmode(c));
        session::menuchanged();
        return true;
    }
    switch (c) {
    case command::start:
        session::StartsubmenuClick(session::program);
        break;
    case command::continuegame:
        session::continueClick();
        break;
    case command::goback:
        session::gobackClick();
        break;
    case command::saveposition:
        session::savepositionClick();
        break;
    case command::loadposition:
        session::loadpositionClick();
        break;
    case command::exit:
        session::exitsubmenuClick();
        break;
    case command::braille:
        session::braillekeyboarditemClick();
        break;
    case command::sounds:
        session::soundssubmenuClick();
        break;
    case command::voice:
        session::VoicesubmenuClick();
        break;
    case command::sapi5:
        session::usesapi5submenuClick();
        break;
    case command::environment:
        session::environmentsubmenuClick();
        break;
    case command::zoomin:
        look::zoomin();
        break;
    case command::zoomout:
        look::zoomout();
        break;
    case command::zoomreset:
        look::zoomreset();
        break;
    case command::contrast:
        look::switchcontrast();
        break;
    default:
        session::showcommand(c);
        break;
    }
    return true;
}

}  // namespace menu
