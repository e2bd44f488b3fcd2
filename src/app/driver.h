// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's headless driver: the shared driver logic (script/player.h) acting on the real
// windows from the event loop, by posting keys as the window system delivers them.
#pragma once

#include "script/player.h"

#include <QObject>
#include <QTimer>

#include <string>
#include <vector>

class TForm1;
class TForm2;
class QWidget;

// Answers a message box that is waiting, as a user would; true when there was one.
bool dismissmessagebox();

class driver : public QObject, public scriptstage {
    Q_OBJECT
public:
    driver(TForm1* main, TForm2* dialog, std::vector<scriptaction> actions);
    // Chooses Program > Start and begins feeding the script.
    void start();
    // As scriptplayer::exitcode().
    int exitcode() const { return player.exitcode(); }

    bool entryshown() const override;
    int showings() const override { return shown; }
    bool inflight() const override;
    bool reviewshown() const override;
    bool reviewsignalling() const override;
    bool running() const override;
    bool ready(bool entry) override;
    bool answerbox() override;
    void type(const std::string& text) override;
    void closeentry() override;
    void press(const std::string& k) override;
    void chord(const std::string& dots) override;
    void choosestart() override;
    void idle(int ms) override;
    void finish() override;

private:
    // Answers the message boxes and closes the other modal windows that are open.
    void closewaiting();
    void sendkey(QWidget* target, const std::string& k);
    QWidget* focused() const;
    // Whether target's window is the active one; otherwise asks for its activation.
    bool activated(QWidget* target);

    TForm1* main;
    TForm2* dialog;
    scriptplayer player;
    QTimer poll;
    // Showings of the data-entry dialog seen.
    int shown = 0;
    int activationwaits = 0;
};
