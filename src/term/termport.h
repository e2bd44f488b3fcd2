// The terminal edition's answer to the core's port: one poll() loop over the terminal's input,
// a pipe that wakes it for work posted from other threads, and the note timer. Boxes are shown
// by whoever the edition lets show them (the terminal, or the script driver that answers them).
#pragma once

#include "port/port.h"

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

class termport : public port::frontend {
public:
    termport();
    ~termport() override;
    termport(const termport&) = delete;
    termport& operator=(const termport&) = delete;

    void wait(bool block, int ms) override;
    void post(std::function<void()> work) override;
    void starttimer(int ms, std::function<void()> expired) override;
    void stoptimer() override;
    void messagebox(const std::string& text, bool error) override;

    // A file descriptor to watch (the terminal's input; -1: none) and what to do when it can be
    // read.
    void watch(int fd, std::function<void()> readable);
    // Runs at the end of every wait, after the events: the script driver's turn.
    std::function<void()> turn;
    // The longest a wait may sleep before the next turn is due (the script driver's idle time);
    // negative: no limit of its own.
    std::function<int()> nextturn;
    // Shows a box and returns once it has been answered.
    std::function<void(const std::string& text, bool error)> box;
    // The write end of the wake pipe, for a signal handler to wake the loop with one byte.
    int wakefd() const { return wake[1]; }
    // Runs once a byte has come through the wake pipe from outside (a signal).
    std::function<void()> woken;

private:
    int wake[2] = {-1, -1};
    int watched = -1;
    std::function<void()> onreadable;
    std::mutex m;
    std::deque<std::function<void()>> posted;
    bool timing = false;
    std::chrono::steady_clock::time_point due;
    std::function<void()> expired;
};
