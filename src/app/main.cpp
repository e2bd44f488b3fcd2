// SPDX-License-Identifier: GPL-3.0-or-later
// vandrel: starts the application, creates its windows in their fixed order and runs the message
// loop; with --script it plays headless under the driver.
#include "aboutbox.h"
#include "accessibles.h"
#include "atspistates.h"
#include "brailleview.h"
#include "caretblink.h"
#include "driver.h"
#include "device/boxes.h"
#include "mainwindow.h"
#include "script/edition.h"
#include "screenmemo.h"
#include "sharing.h"

#include "input/entrydialog.h"
#include "desktop/pauses.h"
#include "desktop/qtport.h"
#include "desktop/readerwatch.h"
#include "platform/screenreader.h"
#include "platform/sound.h"
#include "program/vdrprog.h"
#include "review/languagedialog.h"
#include "review/screenreview.h"
#include "runtime/input.h"
#include "dialogs/voicedialog.h"
#include "engines/engines.h"
#include "dialogs/soundsdialog.h"
#include "speech/service.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>


namespace {

// What --help prints, and a bad command line after its error.
const char* const usage =
    "usage: vandrel [--settings FILE] [--continue | --position FILE]\n"
    "       vandrel --script FILE [--trace FILE] [--screen FILE] [--fast] [--clock HH:MM:SS]\n"
    "               [--speech none|espeak|speechd] [--settings FILE]\n"
    "               [--save-positions DIR] [--continue | --position FILE]\n"
    "       vandrel --help | --version\n"
    "\n"
    "Without options, vandrel opens its main window; Program > Start (Ctrl+S) runs the game,\n"
    "Program > Continue the game (Ctrl+K) goes on from the last prompt of the last run, and\n"
    "Program > Go back a command (Ctrl+Z) steps back a prompt at a time.\n"
    "With --script it plays headless: it chooses Program > Start and feeds the script's actions.\n"
    "\n"
    "  --script FILE    play headless, one action a line (type, close, key, press, dialog,\n"
    "                   chord, start, idle)\n"
    "  --trace FILE     write one JSON object a line for every event of the run\n"
    "  --screen FILE    write the 24 screen lines at exit\n"
    "  --fast           sleeps, notes and speech take no real time\n"
    "  --clock HH:MM:SS the time of day that TIME$ reads\n"
    "  --speech ENGINE  the voice behind a headless run: none (default), espeak or speechd\n"
    "  --settings FILE  the settings file to use\n"
    "  --continue       the first run goes on where the game was interrupted (its last prompt)\n"
    "  --position FILE  the first run starts at the prompt of a position file\n"
    "  --save-positions DIR\n"
    "                   write the position of every prompt as DIR/0001.pos, DIR/0002.pos, ...\n"
    "  --help           print this text\n"
    "  --version        print the version\n"
    "\n"
    "Exit status of a headless run: 0 every run ended and the script was used up; 1 the script\n"
    "ran out while the program waited for input; 2 a bad command line or script; 3 an error\n"
    "escaped a run or the ending showed an error box; 4 the program stopped itself with a\n"
    "message.\n";

// Qt's offscreen platform warns on every window given a fixed or minimum size, which only says
// that it has no window manager to tell, and a session without a runtime folder (a console, a
// test) gets a warning that Qt made one of its own: neither is anything to act on.
QtMessageHandler qthandler = nullptr;

void filterqtmessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text == QLatin1String("This plugin does not support propagateSizeHints()") ||
        text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (qthandler)
        qthandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv)
{
    edition ed("vandrel", usage, false);
    if (!ed.readcommandline(argc, argv))
        return ed.status();
    const bool headless = ed.scripted();
    if (headless && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The sound device opens, and the speech daemon is reached, while the windows are made.
    TDXSound::prepare();

    qthandler = qInstallMessageHandler(filterqtmessages);
    vandrelapplication app(argc, argv);
    // The core waits in Qt's event loop from here on.
    qtport port;
    installaccessibles();
    answercheckablestates();
    installscreenmemoaccessible();
    // A headless run has no desktop and so no screen reader.
    if (!headless) {
        screenreader::watch();
        pauses::answeraccessibility();
    }
    QApplication::setApplicationName("vandrel");
    QApplication::setApplicationVersion(VANDREL_VERSION);
    QGuiApplication::setDesktopFileName("cz.vandrel.Vandrel");
    QApplication::setWindowIcon(QIcon(programicon));
    caretblink caret;
    // The product speaks through eSpeak NG and speech-dispatcher.
    const std::string executable = QCoreApplication::applicationFilePath().toStdString();
    if (!ed.prepare("espeak", nativeengines::use, executable, runproglayout))
        return ed.status();

    // Headless, message boxes are answered as soon as they show, start-up's included.
    QTimer answerer;
    if (headless) {
        QObject::connect(&answerer, &QTimer::timeout, [] { dismissmessagebox(); });
        answerer.start(10);
    }

    // The windows, in their fixed order; each lives until the program ends.
    TForm1 form1(executable);
    Form1 = &form1;
    // A start-up that stopped before the sound output leaves the device unused.
    TDXSound::dropprepared();
    // A missing wave bank stops the program with its message.
    if (session::startupended)
        return ed.endedatstart();
    // A headless run is heard through its trace; a windowed one says once why it is silent.
    if (!headless && session::dxsound && session::dxsound->mode() == TDXSound::kind::silent)
        std::fputs("vandrel: no sound device could be opened: notes, clicks and the program's own voice "
                   "are not heard\n",
                   stderr);
    TForm2 form2(&form1);
    Form2 = &form2;
    setinputdialog(&form2);
    QObject::connect(&form2, &TForm2::exitprogram, &form1, [&form1] { guarded([&] { form1.endprocess(); }); });
    // A screen reader that reads everything tells the game's answer, printed while the entry was
    // closing, as the entry arrives again; otherwise it was never heard.
    QObject::connect(&form2, &TForm2::shown, &form1,
                     [&form1, &form2] { form2.setAccessibleDescription(form1.printmemo->takeunheard()); });
    QObject::connect(&form2, &TForm2::hidden, &form1, [&form1] { form1.printmemo->goeson(); });
    TForm3 form3(&form1);
    Form3 = &form3;
    TForm4 form4(&form1);
    Form4 = &form4;
    session::makevoices();
    TForm5 form5(&form1);
    Form5 = &form5;
    TForm6 form6(&form1);
    Form6 = &form6;
    settalkingwindows([](const QWidget* w) { return w == Form2 || w == Form4 || w == Form6; });
    brailleview braille(&form1);
    QObject::connect(&form1, &TForm1::screenchanged, &braille, [&braille] { braille.output(); });
    screenreader::onchange([&braille, &form1] {
        braille.follow();
        screenmemoroleschanged(form1.printmemo);
    });
    TAboutbox aboutbox(&form1);
    Aboutbox = &aboutbox;
    form1.about = &aboutbox;

    form1.show();
    std::unique_ptr<driver> play;
    if (headless) {
        play = std::make_unique<driver>(&form1, &form2, ed.actions());
        play->start();
        // From here the driver answers message boxes itself.
        answerer.stop();
    }
    const int status = app.exec();
    const int ended = ed.end(play ? std::optional<int>(play->exitcode()) : std::optional<int>(status));
    setinputdialog(nullptr);
    return ended;
}
