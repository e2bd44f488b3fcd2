// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's keys as the device's virtual-key numbers (platform/keys.h), and the key state fed from
// Qt's key events.
#pragma once

#include "platform/keys.h"

#include <QKeyEvent>

namespace keys {

// The virtual-key number of a Qt key; 255 for a key that has none of its own.
int code(int qtkey);
inline int code(const QKeyEvent* e) { return code(e->key()); }

// The modifiers held with a key event, as keys::shiftdown, ctrldown and altdown bits.
int modifiers(const QKeyEvent* e);

// Feeds the key state from a key event. True when key handlers should see the event: a press
// (auto-repeats included) or a real release.
bool track(const QKeyEvent* e);

}  // namespace keys
