// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt bridge to AT-SPI of this Qt version leaves the CHECKABLE state out of every object it
// describes and calls every menu item a plain menu item, so a screen reader says nothing of a
// check item that is off, nor that an item opens a submenu; it also hands over a menu item's
// shortcut in a form screen readers do not read as an accelerator. answercheckablestates() puts
// a small object in front of the bridge's on the accessibility bus: it answers the state of every
// checkable object (check items, check boxes, radio buttons) with CHECKABLE added; the role of
// the menu's check, radio and submenu items as such; their names without the trailing dots of a
// dialog's item; and their key bindings with mnemonic and accelerator. Every other message goes
// to the bridge as before. Call it once the application exists; it does nothing on platforms
// without the AT-SPI bridge (offscreen).
#pragma once

void answercheckablestates();
