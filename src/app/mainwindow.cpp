// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "aboutbox.h"
#include "accessibles.h"
#include "screenmemo.h"
#include "viewsettings.h"

#include "device/boxes.h"
#include "device/session.h"
#include "desktop/qtext.h"
#include "dialogs/soundsdialog.h"
#include "dialogs/voicedialog.h"
#include "platform/screenreader.h"
#include "program/vdrprog.h"
#include "review/languagedialog.h"
#include "runtime/screen.h"
#include "runtime/sound.h"
#include "shell/view.h"
#include "speech/service.h"
#include "text/desktoptexts.h"
#include "text/resourcelocalizer.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QSlider>

using catalogue::languagebase;
using screen::scrcursor;
using sound::noteplaying;
using sound::sndvolume;

TForm1* Form1 = nullptr;

TForm1::TForm1(const std::string& executable) : program(runprog)
{
    setObjectName("Form1");
    setWindowTitle("Basic interpreter");
    setGeometry(192, 107, 500, 350);

    printmemo = new screenmemo(this);
    printmemo->setObjectName("printmemo");
    setCentralWidget(printmemo);
    printmemo->installEventFilter(this);
    installEventFilter(this);
    // A key pressed while another key's handler waits cuts off the speech and the note at once.
    keyturns.onhold = [] {
        guarded([] {
            stopspeech();
            if (noteplaying)
                endnote();
        });
    };

    buildmenu();
    screen::onchange([this] { redrawscreen(); });
    session::sethost(this);
    session::FormCreate(executable);
    view::onchange([this] { guarded([this] { viewchanged(); }); });
    // The memo's caret stands on the line that holds the output: the whole width of that line.
    view::onoutputline([this] {
        if (!isVisible())
            return QRect();
        const QRect caret = printmemo->cursorRect();
        QWidget* shown = printmemo->viewport();
        return QRect(shown->mapToGlobal(QPoint(0, caret.top())), QSize(shown->width(), caret.height()));
    });
    showview();
}

void TForm1::buildmenu()
{
    MainMenu = menuBar();
    MainMenu->setObjectName("MainMenu");
    auto item = [this](QMenu* menu, const char* name) {
        auto* a = menu->addAction(QString());
        a->setObjectName(name);
        return a;
    };
    Programmenu = MainMenu->addMenu(QString());
    Programmenu->setObjectName("Programmenu");
    Startsubmenu = item(Programmenu, "Startsubmenu");
    Startsubmenu->setShortcut(QKeySequence("Ctrl+S"));
    exitsubmenu = item(Programmenu, "exitsubmenu");

    settingsmenu = MainMenu->addMenu(QString());
    settingsmenu->setObjectName("settingsmenu");
    braillekeyboarditem = item(settingsmenu, "braillekeyboarditem");
    braillekeyboarditem->setShortcut(QKeySequence("Ctrl+B"));
    braillekeyboarditem->setCheckable(true);
    soundssubmenu = item(settingsmenu, "soundssubmenu");
    soundssubmenu->setShortcut(QKeySequence("Ctrl+D"));
    Voicesubmenu = item(settingsmenu, "Voicesubmenu");
    Voicesubmenu->setShortcut(QKeySequence("Ctrl+H"));
    Voicesubmenu->setEnabled(false);
    usesapi5submenu = item(settingsmenu, "usesapi5submenu");
    usesapi5submenu->setShortcut(QKeySequence("Ctrl+P"));
    usesapi5submenu->setCheckable(true);
    usesapi5submenu->setVisible(false);
    environmentsubmenu = item(settingsmenu, "environmentsubmenu");
    environmentsubmenu->setShortcut(QKeySequence("Ctrl+E"));
    screenreadermenu = settingsmenu->addMenu(QString());
    screenreadermenu->setObjectName("screenreadermenu");
    auto* sharing = new QActionGroup(this);
    for (int mode = 0; mode < 3; ++mode) {
        sharingitems[mode] = item(screenreadermenu, "sharingitem");
        sharingitems[mode]->setCheckable(true);
        sharing->addAction(sharingitems[mode]);
        connect(sharingitems[mode], &QAction::triggered, this,
                [this, mode] { guarded([this, mode] { sharingitemClick(mode); }); });
    }

    settingsmenu->addSeparator();
    zoominitem = item(settingsmenu, "zoominitem");
    zoominitem->setShortcuts(view::zoominkeys());
    zoomoutitem = item(settingsmenu, "zoomoutitem");
    zoomoutitem->setShortcuts(view::zoomoutkeys());
    zoomresetitem = item(settingsmenu, "zoomresetitem");
    zoomresetitem->setShortcuts(view::zoomresetkeys());
    highcontrastitem = item(settingsmenu, "highcontrastitem");
    highcontrastitem->setCheckable(true);

    helpmenu = MainMenu->addMenu(QString());
    helpmenu->setObjectName("helpmenu");
    aboutsubmenu = item(helpmenu, "aboutsubmenu");

    for (QAction* check :
         {braillekeyboarditem, usesapi5submenu, sharingitems[0], sharingitems[1], sharingitems[2], highcontrastitem})
        connect(check, &QAction::toggled, this, [check] { checkedchanged(check); });
    connect(Startsubmenu, &QAction::triggered, this, [this] { StartsubmenuClick(); });
    // The core sets the check marks itself, in their places among the notes.
    connect(braillekeyboarditem, &QAction::triggered, this, [this] {
        showmenu();
        guarded([] { session::braillekeyboarditemClick(); });
    });
    connect(usesapi5submenu, &QAction::triggered, this, [this] {
        showmenu();
        guarded([] { session::usesapi5submenuClick(); });
    });
    connect(Voicesubmenu, &QAction::triggered, this, [] { guarded([] { session::VoicesubmenuClick(); }); });
    connect(soundssubmenu, &QAction::triggered, this, [] { guarded([] { session::soundssubmenuClick(); }); });
    connect(environmentsubmenu, &QAction::triggered, this, [] { guarded([] { session::environmentsubmenuClick(); }); });
    connect(exitsubmenu, &QAction::triggered, this, [] { guarded([] { session::exitsubmenuClick(); }); });
    connect(aboutsubmenu, &QAction::triggered, this, [this] { guarded([this] { aboutsubmenuClick(); }); });
    // The view's watcher shows and stores each change.
    connect(zoominitem, &QAction::triggered, this, &view::zoomin);
    connect(zoomoutitem, &QAction::triggered, this, &view::zoomout);
    connect(zoomresetitem, &QAction::triggered, this, &view::zoomreset);
    connect(highcontrastitem, &QAction::triggered, this, [](bool checked) { view::set(view::zoom, checked); });
}

void TForm1::showtexts()
{
    setWindowTitle(qtext(session::caption));
    Programmenu->setTitle(qtext(message(2)));
    Startsubmenu->setText(qtext(message(3)));
    exitsubmenu->setText(qtext(message(33)));
    settingsmenu->setTitle(qtext(message(4)));
    braillekeyboarditem->setText(qtext(message(46)));
    soundssubmenu->setText(qtext(message(20) + "..."));
    Voicesubmenu->setText(qtext(message(38) + "..."));
    usesapi5submenu->setText(qtext(message(27)));
    environmentsubmenu->setText(qtext(message(5) + "..."));
    screenreadermenu->setTitle(QString::fromUtf8(desktoptexts::text(desktoptexts::screenreadermenu)));
    for (int mode = 0; mode < 3; ++mode)
        sharingitems[mode]->setText(QString::fromUtf8(desktoptexts::text(
            static_cast<desktoptexts::id>(desktoptexts::sharevoice + mode))));
    const std::pair<QAction*, desktoptexts::id> viewitems[] = {{zoominitem, desktoptexts::zoomin},
                                                               {zoomoutitem, desktoptexts::zoomout},
                                                               {zoomresetitem, desktoptexts::zoomreset},
                                                               {highcontrastitem, desktoptexts::highcontrast}};
    for (auto [item, text] : viewitems)
        item->setText(QString::fromUtf8(desktoptexts::text(text)));
    printmemo->setAccessibleName(withoutaccesskey(qtext(message(26))));
    helpmenu->setTitle(qtext(message(34)));
    aboutsubmenu->setText(qtext(message(35)));
}

void TForm1::settingsloaded()
{
    loadviewsettings();
    sharingitems[static_cast<int>(screenreader::mode)]->setChecked(true);
}

void TForm1::menuchanged()
{
    showmenu();
}

void TForm1::showmenu()
{
    const bool idle = !session::running;
    for (QAction* a : {Startsubmenu, soundssubmenu, environmentsubmenu, usesapi5submenu})
        a->setEnabled(idle);
    helpmenu->menuAction()->setEnabled(idle);
    Voicesubmenu->setEnabled(session::voiceitem);
    usesapi5submenu->setVisible(session::sapi5item);
    usesapi5submenu->setChecked(session::sapi5checked);
    braillekeyboarditem->setChecked(session::braillechecked);
}

bool TForm1::voicedialog()
{
    Form4->voicelist->setFocus();
    return Form4->exec() == QDialog::Accepted;
}

void TForm1::closewindow()
{
    close();
}

void TForm1::closemodals()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
}

void TForm1::quit()
{
    QCoreApplication::quit();
}

void TForm1::runfinished(bool failed)
{
    emit runended(failed);
}

TForm1::~TForm1()
{
    session::freesound();
    session::sethost(nullptr);
    view::onchange(nullptr);
    view::onoutputline(nullptr);
}

bool TForm1::running() const
{
    return session::running;
}

void TForm1::StartsubmenuClick()
{
    session::StartsubmenuClick(program);
}

void TForm1::endprocess()
{
    session::endprocess();
}

bool TForm1::soundsdialog(soundchoice& choice)
{
    TForm5& f = *Form5;
    f.voicecheckbox->setChecked(choice.voice);
    f.vandrelsoundschk->setChecked(choice.sounds);
    // Moving the slider sets the volume back from it, which rounds it down to a multiple of 100.
    f.sndvoltrackbar->setValue((sndvolume + 10000) / 100);
    f.sndvoltrackbar->setEnabled(choice.sounds);
    choice.shown = sndvolume;
    f.voicecheckbox->setFocus();
    if (f.exec() != QDialog::Accepted)
        return false;
    choice.voice = f.voicecheckbox->isChecked();
    choice.sounds = f.vandrelsoundschk->isChecked();
    return true;
}

bool TForm1::languagedialog(bool& changed)
{
    if (!Form3)
        return false;
    TForm3& f = *Form3;
    f.setitemindex(f.indexofbase(languagebase));
    const int remembered = f.itemindex();
    f.focusgroup();
    if (f.exec() != QDialog::Accepted)
        return false;
    changed = f.itemindex() != remembered;
    return true;
}

void TForm1::aboutsubmenuClick()
{
    if (about)
        about->exec();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (session::closerequested())
        event->accept();
    else
        event->ignore();
}

void TForm1::redrawscreen()
{
    printmemo->show(screen::lines(), scrcursor.getrow(), scrcursor.getcolumn());
    emit screenchanged();
}

void TForm1::sharingitemClick(int mode)
{
    session::sharingitemClick(mode);
    screenmemoroleschanged(printmemo);
}

void TForm1::showview()
{
    printmemo->setview(view::zoom, view::contrast);
    highcontrastitem->setChecked(view::contrast);
    // A window the user maximised keeps its size; the memo shows scroll bars where needed.
    if (!isMaximized() && !isFullScreen())
        view::place(*this, sizeHint());
}

void TForm1::viewchanged()
{
    showview();
    saveviewsettings();
}
