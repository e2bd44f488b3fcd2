// SPDX-License-Identifier: GPL-3.0-or-later
// A flag raised for as long as a scope lasts, and lowered when it ends, also when the code in it
// throws.
#pragma once

struct raised {
    bool& flag;
    explicit raised(bool& f) : flag(f) { flag = true; }
    ~raised() { flag = false; }
    raised(const raised&) = delete;
    raised& operator=(const raised&) = delete;
};
