// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the text screen, the menu, start-up and running the hosted program.
#pragma once

#include "desktop/keyqueue.h"
#include "device/mainkeys.h"
#include "device/menu.h"
#include "device/session.h"
#include "platform/screenreader.h"
#include "screenmemo.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QAction;
class QMenu;
class TAboutbox;

class TForm1;
extern TForm1* Form1;

class TForm1 : public QMainWindow, public sessionhost {
    Q_OBJECT
public:
    explicit TForm1(const std::string& executable);
    ~TForm1() override;

    screenmemo* printmemo;
    QMenuBar* MainMenu;

    QMenu* Programmenu;
    QAction* Startsubmenu;
    QAction* exitsubmenu;
    QMenu* settingsmenu;
    QAction* braillekeyboarditem;
    QAction* soundssubmenu;
    QAction* Voicesubmenu;
    QAction* usesapi5submenu;
    QAction* environmentsubmenu;
    // How the speaking is shared with a screen reader: one item per way, in the order of
    // screenreader::sharing.
    QMenu* screenreadermenu;
    QAction* sharingitems[3];
    // How the screen is shown: a larger or smaller font, the normal size, high contrast.
    QAction* zoominitem;
    QAction* zoomoutitem;
    QAction* zoomresetitem;
    QAction* highcontrastitem;
    QMenu* helpmenu;
    QAction* aboutsubmenu;

    // The About box, created after the main window.
    TAboutbox* about = nullptr;

    // True while Program > Start runs the hosted program.
    bool running() const;

    // Program > Start runs the hosted program in the core.
    void StartsubmenuClick();
    void aboutsubmenuClick();
    void sharingitemClick(int mode);
    // Ends the program at once from inside a run (the entry's exit).
    void endprocess();

    // What the core asks of the main window.
    void openreview() override;
    void endprogram() override;
    void showtexts() override;
    void settingsloaded() override;
    void menuchanged() override;
    bool voicedialog() override;
    bool soundsdialog(soundchoice& choice) override;
    bool languagedialog(bool& changed) override;
    void closewindow() override;
    void closemodals() override;
    void quit() override;
    void runfinished(bool failed) override;
    void showcommand(menu::command c) override;
    void lookchanged() override;
    bool choosefile(bool save, std::string& file) override;
    bool choosesfiles() const override { return true; }

signals:
    // A run has finished or been given up (after "ready", or after an error escaped it).
    void runended(bool failed);
    // The screen changed: something was printed, or the screen was cleared.
    void screenchanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Sees every key of the window before the focused control does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Builds the menu bar from the device's menu.
    void buildmenu();
    // Opens the first menu that can be opened now, as F10 does on the desktops.
    void openmenubar();
    // Hands a menu item chosen to the device.
    void choose(menu::command c);
    // Shows the menu's state as the core keeps it.
    void showmenu();
    // Shows the screen in the look in force, the window grown or shrunk to hold it where the
    // desktop has room.
    void showview();
    void redrawscreen();
    keyqueue keyturns;
    std::map<menu::group, QMenu*> menus;
    std::map<menu::command, QAction*> actions;
    // The sharing whose roles the screen shows.
    screenreader::sharing shownsharing = screenreader::sharing::shared;
};
