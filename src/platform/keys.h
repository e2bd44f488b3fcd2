// SPDX-License-Identifier: GPL-3.0-or-later
// Key codes and key state. Handlers compare the device's virtual-key numbers (8 Backspace,
// 13 Enter, 16 Shift, 17 Ctrl, 18 Alt, 27 Escape, 32 space, 35-40 End Home and arrows,
// 46 Delete, 65-90 letters, 112-123 F1-F12, 191 slash ...), not a toolkit's key values; a front
// end translates its own (desktop/qtkeys.h for Qt).
#pragma once

namespace keys {

constexpr int backspace = 8, enter = 13, shift = 16, ctrl = 17, alt = 18, escape = 27, space = 32,
              end = 35, home = 36, left = 37, up = 38, right = 39, down = 40, del = 46, f1 = 112,
              f2 = 113, f4 = 115, f6 = 117, f7 = 118, f8 = 119, slash = 191;

// The modifiers held with a key, as bits.
constexpr int shiftdown = 1, ctrldown = 2, altdown = 4;

// The key state as of the key event being handled: the front end feeds it with the key presses
// and releases it hands on (auto-repeat releases are not releases).
void press(int vk);
void release(int vk);
bool isdown(int vk);
// Forgets every key, for instance when the window loses the keyboard.
void clear();

}  // namespace keys
