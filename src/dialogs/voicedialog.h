// SPDX-License-Identifier: GPL-3.0-or-later
// The voice settings dialog: shows the SAPI 4 voices and the pitch, speed and volume sliders that
// the core keeps (speech/voicechoice.h), hands it the user's choices and moves, and tells it when
// a control takes the focus, so it can announce it.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    QListWidget* voicelist;
    QLabel* voicestatic;
    QSlider* pitchtb;
    QLabel* pitchstatic;
    QSlider* speedtb;
    QLabel* speedstatic;
    QSlider* volumetb;
    QLabel* volumestatic;
    QPushButton* vyberhlasbitbtn;
    QPushButton* closebitbtn;

    // Whether the dialog is the application's active window.
    bool active() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void FormCreate();
    // Shows the voices and sliders as the core holds them.
    void mirror();
};

extern TForm4* Form4;
