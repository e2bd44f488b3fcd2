// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual screen window: shows the review's copy of the screen and its caret (device/review.h)
// and hands it the keys.
#pragma once

#include "device/review.h"

#include "desktop/keyqueue.h"
#include "shell/view.h"

#include <QDialog>

class QPushButton;

class TForm6 : public QDialog, public reviewwindow {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    screentext* virtualscrmemo;
    QPushButton* closebitbtn;

    // Shows the review's copy in the memo, the caret at its start.
    void showcopy();
    // Shows the copy at the screen's zoom and contrast, the window sized to hold it whole where
    // the desktop has room.
    void showview();
    // The review's window (device/review.h): shown over the window it is opened from, which gets
    // the keyboard back once it has closed.
    void present() override;
    void runmodal() override;
    bool isopen() const override { return isVisible(); }
    void giveback() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // The memo's caret where the review's is; the review's where the memo moved its own.
    void showcaret();
    void takecaret();

    keyqueue keyturns;
    QWidget* owner = nullptr;
};

extern TForm6* Form6;

// Opens the virtual screen over the text screen, unless memory cell 50730 holds 1, with its
// two-note signal and spoken announcements.
void openvirtualscreen();
