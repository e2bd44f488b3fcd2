// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "aboutbox.h"
#include "accessibles.h"
#include "screenmemo.h"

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
#include "runtime/vdrcommands.h"
#include "shell/view.h"
#include "speech/service.h"
#include "text/desktoptexts.h"
#include "text/resourcelocalizer.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QSlider>
#include <QTimer>

using catalogue::languagebase;
using screen::scrcursor;
using sound::noteplaying;
using sound::sndvolume;

TForm1* Form1 = nullptr;

TForm1::TForm1(const std::string& executable)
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
    keyturns.onhold = [] { cutoff(devicewindow::main); };

    buildmenu();
    screen::onchange([this] { redrawscreen(); });
    vdrcommands::onprinted([this](const std::string& text, std::uint8_t mode) { printmemo->told(qtext(vdrcommands::spokentext(text)), mode); });
    session::sethost(this);
    session::FormCreate(executable, runprog, &runproglayout);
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
    for (const auto& m : menu::menus())
        if (!m.submenu) {
            menus[m.id] = MainMenu->addMenu(QString());
            menus[m.id]->setObjectName(m.object);
        }
    auto* sharing = new QActionGroup(this);
    for (const auto& i : menu::items()) {
        QMenu*& in = menus[i.in];
        // A submenu stands in Settings where its first item comes.
        if (!in) {
            QMenu* parent = menus[menu::group::settings];
            in = parent->addMenu(QString());
            for (const auto& m : menu::menus())
                if (m.id == i.in)
                    in->setObjectName(m.object);
            // Closed with Left or Escape, the submenu leaves its item active in the menu above,
            // and Qt, whose active item has not changed, tells the screen reader nothing: it is
            // told the item, which is where the focus now is.
            connect(in, &QMenu::aboutToHide, this, [parent, item = in->menuAction()] {
                QTimer::singleShot(0, parent, [parent, item] {
                    if (!parent->isVisible() || parent->activeAction() != item)
                        return;
                    QAccessibleEvent focus(parent, QAccessible::Focus);
                    focus.setChild(static_cast<int>(parent->actions().indexOf(item)));
                    QAccessible::updateAccessibility(&focus);
                });
            });
        }
        if (i.separated)
            in->addSeparator();
        QAction* a = in->addAction(QString());
        a->setObjectName(i.object);
        QList<QKeySequence> keys;
        for (const auto& k : i.keys)
            keys << QKeySequence(QString::fromStdString(k));
        a->setShortcuts(keys);
        a->setCheckable(i.type != menu::kind::plain);
        if (i.type == menu::kind::radio)
            sharing->addAction(a);
        if (a->isCheckable())
            connect(a, &QAction::toggled, this, [a] { checkedchanged(a); });
        connect(a, &QAction::triggered, this, [this, id = i.id] { choose(id); });
        actions[i.id] = a;
    }
    Programmenu = menus[menu::group::program];
    settingsmenu = menus[menu::group::settings];
    screenreadermenu = menus[menu::group::screenreader];
    helpmenu = menus[menu::group::help];
    Startsubmenu = actions[menu::command::start];
    exitsubmenu = actions[menu::command::exit];
    braillekeyboarditem = actions[menu::command::braille];
    soundssubmenu = actions[menu::command::sounds];
    Voicesubmenu = actions[menu::command::voice];
    usesapi5submenu = actions[menu::command::sapi5];
    environmentsubmenu = actions[menu::command::environment];
    sharingitems[0] = actions[menu::command::shareshared];
    sharingitems[1] = actions[menu::command::sharereader];
    sharingitems[2] = actions[menu::command::sharealone];
    zoominitem = actions[menu::command::zoomin];
    zoomoutitem = actions[menu::command::zoomout];
    zoomresetitem = actions[menu::command::zoomreset];
    highcontrastitem = actions[menu::command::contrast];
    aboutsubmenu = actions[menu::command::about];
    showmenu();
}

void TForm1::choose(menu::command c)
{
    // Qt has already turned a check item's mark: the core sets the marks itself, in their places
    // among the notes.
    showmenu();
    guarded([c] { menu::run(c); });
}

void TForm1::showcommand(menu::command c)
{
    if (c == menu::command::about)
        aboutsubmenuClick();
}

bool TForm1::choosefile(bool save, std::string& file)
{
    // The dialog's title is the item's text, without its access-key mark and its dots.
    QString title = QString::fromStdString(menu::text(save ? menu::command::saveposition : menu::command::loadposition));
    title.remove(QLatin1Char('&'));
    if (title.endsWith(QLatin1String("...")))
        title.chop(3);
    const QString filter = QStringLiteral("*.pos");
    const QString chosen = save ? QFileDialog::getSaveFileName(this, title, QStringLiteral("vandrel.pos"), filter)
                                : QFileDialog::getOpenFileName(this, title, QString(), filter);
    if (chosen.isEmpty())
        return false;
    file = chosen.toStdString();
    return true;
}

void TForm1::showtexts()
{
    setWindowTitle(qtext(session::caption));
    for (const auto& [g, m] : menus)
        m->setTitle(QString::fromStdString(menu::title(g)));
    for (const auto& [c, a] : actions)
        a->setText(QString::fromStdString(menu::text(c)));
    printmemo->setAccessibleName(withoutaccesskey(qtext(message(26))));
}

void TForm1::settingsloaded()
{
    showview();
    shownsharing = screenreader::mode;
    showmenu();
}

void TForm1::menuchanged()
{
    showmenu();
    // The screen's roles follow how the speaking is shared.
    if (screenreader::mode != shownsharing) {
        shownsharing = screenreader::mode;
        screenmemoroleschanged(printmemo);
    }
}

void TForm1::showmenu()
{
    for (const auto& [c, a] : actions) {
        a->setEnabled(menu::enabled(c));
        a->setVisible(menu::visible(c));
        if (a->isCheckable())
            a->setChecked(menu::checked(c));
    }
    // A menu none of whose items can be used now cannot be opened.
    for (const auto& [g, m] : menus) {
        bool usable = false;
        for (const auto& i : menu::items())
            usable = usable || (i.in == g && menu::enabled(i.id));
        m->menuAction()->setEnabled(usable);
    }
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
    view::onoutputline(nullptr);
    vdrcommands::onprinted(nullptr);
}

bool TForm1::running() const
{
    return session::running;
}

void TForm1::StartsubmenuClick()
{
    session::StartsubmenuClick(session::program);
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
    f.sndvoltrackbar->setValue(sound::volumeslider());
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

void TForm1::openmenubar()
{
    for (QAction* a : MainMenu->actions())
        if (a->menu() && a->isEnabled() && a->isVisible()) {
            MainMenu->setActiveAction(a);
            return;
        }
}

void TForm1::redrawscreen()
{
    printmemo->show(screen::lines(), scrcursor.getrow(), scrcursor.getcolumn());
    emit screenchanged();
}

void TForm1::sharingitemClick(int mode)
{
    guarded([mode] { menu::run(static_cast<menu::command>(static_cast<int>(menu::command::shareshared) + mode)); });
}

void TForm1::showview()
{
    printmemo->setview(look::zoom, look::contrast);
    // A window the user maximised keeps its size; the memo shows scroll bars where needed.
    if (!isMaximized() && !isFullScreen())
        view::place(*this, sizeHint());
}

void TForm1::lookchanged()
{
    showview();
}
