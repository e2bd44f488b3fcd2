// SPDX-License-Identifier: GPL-3.0-or-later
// The data-entry dialog that INPUT shows: the talking entry (device/entry.h) in a one-line edit
// box, OK and an exit button. The edit box shows the entry's text and caret and hands its keys
// to the entry; the dialog shows, places and closes itself.
#pragma once

#include "desktop/keyqueue.h"
#include "device/entry.h"
#include "runtime/input.h"

#include <QDialog>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QPushButton;

class TForm2 : public QDialog, public inputdialoghost, public entryhost {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QLineEdit* inputedit;
    QPushButton* Enterbitbtn;
    QPushButton* exitprogrambtn;

    void prepare() override;
    // The entry in the screen's look (its zoom and contrast), the dialog as large as that needs
    // and placed where it leaves the output line of the screen visible.
    void showview();
    bool showmodal() override;
    std::string text() const override;

signals:
    // The dialog has been shown, or hidden (each showing once).
    void shown();
    void hidden();
    // The exit button or Alt+F4: ram.dat is written and the program ends without returning to
    // the run.
    void exitprogram();

public:
    // Focus announcements of the buttons.
    void EnterbitbtnEnter();
    void exitprogrambtnEnter();
    void exitprogrambtnClick();

    // What the entry asks of the dialog.
    void openreview() override;
    void endprogram() override;
    void confirm() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class echoedit;
    void FormCreate();
    void FormClose();
    // A key press in the edit box; edit lets the edit box handle it.
    void keypressed(QKeyEvent* event, const std::function<void()>& edit);
    // The edit box shows the entry's text and caret; takeentry() gives the entry what the user
    // changed in the edit box without a key (the mouse, its menu).
    void showentry();
    void takeentry();
    // The control that last had the focus in this showing: a control announces itself when the
    // focus comes to it from another control, not when the window is merely activated again.
    QObject* activecontrol = nullptr;
    keyqueue keyturns;
};

extern TForm2* Form2;
