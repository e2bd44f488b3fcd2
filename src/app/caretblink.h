// SPDX-License-Identifier: GPL-3.0-or-later
// The text caret blinks only while the user is active: after some seconds without a key or a click
// it stays on, so a waiting program does not repaint twice a second. The next key or click makes
// it blink again.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class caretblink : public QObject {
public:
    explicit caretblink(std::chrono::milliseconds after = std::chrono::seconds(10));
    ~caretblink() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setblinking(bool on);

    QTimer rest_;
    int flashtime_;
    bool blinking_ = true;
};
