// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktoptexts.h"

#include "resourcelocalizer.h"

#include <iterator>

namespace desktoptexts {

namespace {

// One row per caption, one column per language in the order of their bases.
const char* const texts[count][catalogue::languagecount] = {
    {"Čtečka &obrazovky", "Screen &reader", "Čítačka &obrazovky"},
    {"&Sdílet řeč se čtečkou", "&Share speech with the screen reader", "&Zdieľať reč s čítačkou"},
    {"&Vše čte čtečka", "Screen reader &reads everything", "&Všetko číta čítačka"},
    {"&Mluvit jako bez čtečky", "Speak as &without a screen reader", "&Hovoriť ako bez čítačky"},
    {"Z&většit obrazovku", "Zoom &in", "Z&väčšiť obrazovku"},
    {"Z&menšit obrazovku", "Zoom &out", "Z&menšiť obrazovku"},
    {"&Normální velikost", "&Normal size", "&Normálna veľkosť"},
    {"Vysoký &kontrast", "High &contrast", "Vysoký &kontrast"},
    {"Běží čtečka obrazovky %s: čte vše sama a hlas programu mlčí. Volba --screen-reader none jej zapne.",
     "The screen reader %s is running: it reads everything, and the program's own voice is quiet. "
     "The option --screen-reader none turns that voice on.",
     "Beží čítačka obrazovky %s: číta všetko sama a hlas programu mlčí. Voľba --screen-reader none ho zapne."},
    {"Běží čtečka obrazovky %s: čte vše sama, jen psané znaky, které neohlašuje, říká hlas programu. "
     "Volba --screen-reader none zapne hlas pro vše.",
     "The screen reader %s is running: it reads everything, and the program's own voice says only the "
     "characters you type, which the reader does not echo. The option --screen-reader none turns that voice "
     "on for everything.",
     "Beží čítačka obrazovky %s: číta všetko sama, len písané znaky, ktoré neohlasuje, hovorí hlas programu. "
     "Voľba --screen-reader none zapne hlas pre všetko."},
    {"Terminál má jen %d sloupců, obrazovka hry 80: řádky se zalamují mezi slovy.",
     "The terminal is only %d columns wide, the game's screen 80: lines are broken between words.",
     "Terminál má len %d stĺpcov, obrazovka hry 80: riadky sa zalamujú medzi slovami."},
    {"&Pokračovat ve hře", "&Continue the game", "&Pokračovať v hre"},
    {"&Zpět o příkaz", "Go &back a command", "&Vrátiť sa o príkaz"},
    {"&Uložit pozici...", "Sa&ve position...", "&Uložiť pozíciu..."},
    {"&Načíst pozici...", "&Load position...", "&Načítať pozíciu..."},
    {"Soubor není uložená pozice hry. Nic se nezměnilo.", "The file is not a saved game position. Nothing was changed.",
     "Súbor nie je uložená pozícia hry. Nič sa nezmenilo."},
    {"Pozici uložila novější verze programu. Nic se nezměnilo.",
     "The position was saved by a newer version of the program. Nothing was changed.",
     "Pozíciu uložila novšia verzia programu. Nič sa nezmenilo."},
    {"Soubor s pozicí je poškozený. Nic se nezměnilo.", "The position file is damaged. Nothing was changed.",
     "Súbor s pozíciou je poškodený. Nič sa nezmenilo."},
    {"Pozice patří k jiné verzi hry. Nic se nezměnilo.",
     "The position belongs to another version of the game. Nothing was changed.",
     "Pozícia patrí k inej verzii hry. Nič sa nezmenilo."},
    {"Soubor nelze přečíst. Nic se nezměnilo.", "The file cannot be read. Nothing was changed.",
     "Súbor nemožno prečítať. Nič sa nezmenilo."},
    {"Pozici nelze uložit do souboru %s.", "The position cannot be saved to %s.", "Pozíciu nemožno uložiť do súboru %s."},
    {"Přerušená hra je uložena: vandrel-term --continue v ní pokračuje.",
     "An interrupted game is kept: vandrel-term --continue goes on with it.",
     "Prerušená hra je uložená: vandrel-term --continue v nej pokračuje."},
    {"Vandrel – vítejte", "Vandrel – welcome", "Vandrel – vitajte"},
    {"Jak má stránka mluvit?", "How should the page speak?", "Ako má stránka hovoriť?"},
    {"Stránka mluví sama (doporučeno)", "The page speaks itself (recommended)", "Stránka hovorí sama (odporúčané)"},
    {"Vše čte moje čtečka obrazovky", "My screen reader reads everything", "Všetko číta moja čítačka obrazovky"},
    {"Stránka mluví, psané klávesy čte moje čtečka", "The page speaks, my screen reader echoes my keys",
     "Stránka hovorí, písané klávesy číta moja čítačka"},
    {"Uložit paměť do souboru...", "Save the memory image to a file...", "Uložiť pamäť do súboru..."},
    {"Načíst paměť ze souboru...", "Load the memory image from a file...", "Načítať pamäť zo súboru..."},
    {"Soubor paměti musí mít nejvýše 65 536 bajtů. Nic se nezměnilo.",
     "A memory image holds at most 65,536 bytes. Nothing was changed.",
     "Súbor pamäte môže mať najviac 65 536 bajtov. Nič sa nezmenilo."},
    {"Paměť lze načíst jen tehdy, když program neběží.",
     "The memory image can be loaded only while the program is not running.",
     "Pamäť možno načítať, len keď program nebeží."},
    {"Paměť načtena.", "Memory image loaded.", "Pamäť načítaná."},
    {"Používat hlas prohlížeče", "Use the browser's voice", "Používať hlas prehliadača"},
    {"Program skončil. Znovu jej spustíte obnovením stránky.",
     "The program has ended. Reload the page to start it again.",
     "Program skončil. Znova ho spustíte obnovením stránky."},
    {"Prohlížeč nemá žádný hlas.", "The browser has no voice.", "Prehliadač nemá žiadny hlas."},
    {"Vandrel už běží v jiné kartě. Tato karta jej spustí, až tu druhou zavřete.",
     "Vandrel is already open in another tab. This tab starts it once that one is closed.",
     "Vandrel už beží na inej karte. Táto karta ho spustí, keď tú druhú zatvoríte."},
    {"Prohlížeč nepřehraje žádný zvuk. Hra pokračuje bez hlasu a zvuků.",
     "The browser plays no sound. The game goes on without the voice and the sounds.",
     "Prehliadač neprehrá žiadny zvuk. Hra pokračuje bez hlasu a zvukov."},
    {"Klávesy", "Keys", "Klávesy"},
    {"Enter", "Enter", "Enter"},
    {"Smazat", "Backspace", "Zmazať"},
    {"Escape", "Escape", "Escape"},
    {"Nahoru", "Up", "Hore"},
    {"Dolů", "Down", "Dole"},
    {"Vlevo", "Left", "Vľavo"},
    {"Vpravo", "Right", "Vpravo"},
    {"Nabídka", "Menu", "Ponuka"},
    {"Chyba", "Error", "Chyba"},
    {"Braillovo psaní", "Braille input", "Braillovo písanie"},
    {"bod", "dot", "bod"},
};

// The page's names of its texts, from welcome on.
const char* const pagenames[] = {"welcome", "question", "self", "reader", "echoes", "saveram", "loadram", "badram",
                                 "running", "loaded", "browservoice", "ended", "novoice", "othertab", "nosound",
                                 "touchkeys", "enter", "backspace", "escape", "up", "down", "left", "right", "menu", "error",
                                 "braillezones", "dot"};
static_assert(std::size(pagenames) == count - welcome);

}  // namespace

const char* text(id which)
{
    return textin(which, catalogue::languagebase / 1000 - 1);
}

const char* textin(id which, int language)
{
    return texts[which][language >= 0 && language < catalogue::languagecount ? language : 0];
}

std::string filled(id which, const std::string& value)
{
    std::string s = text(which);
    for (const char* mark : {"%s", "%d"})
        if (const auto at = s.find(mark); at != std::string::npos)
            return s.replace(at, 2, value);
    return s;
}

const char* pagename(id which)
{
    return which >= welcome && which < count ? pagenames[which - welcome] : nullptr;
}

}  // namespace desktoptexts
