// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys.h"

#include <bitset>

namespace keys {
namespace {

std::bitset<256> state;

}  // namespace

void press(int vk) { state.set(vk & 0xFF); }
void release(int vk) { state.reset(vk & 0xFF); }
bool isdown(int vk) { return state.test(vk & 0xFF); }
void clear() { state.reset(); }

}  // namespace keys
