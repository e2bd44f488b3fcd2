// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt desktop's answer to the core's port: the core waits in Qt's event loop, work from other
// threads arrives as queued calls, and the note timer is a Qt timer, the boxes are QMessageBox. Made and installed once the
// application object exists; uninstalled when it goes.
#pragma once

#include "port/port.h"

#include <QTimer>

#include <functional>

class qtport : public port::frontend {
public:
    qtport();
    ~qtport() override;
    qtport(const qtport&) = delete;
    qtport& operator=(const qtport&) = delete;

    void wait(bool block, int ms) override;
    void post(std::function<void()> work) override;
    void starttimer(int ms, std::function<void()> expired) override;
    void stoptimer() override;
    void messagebox(const std::string& text, bool error) override;

private:
    QTimer notetimer;
    std::function<void()> noteexpired;
};
