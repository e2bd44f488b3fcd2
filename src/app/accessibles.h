// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows tell assistive technologies beyond Qt's defaults: check items in the menus
// expose that they are checkable and whether they are checked (and say when that changes), and
// the program's own dialogs say that they are modal.
#pragma once

class QAction;

void installaccessibles();

// Tells assistive technologies that a check item was checked or unchecked.
void checkedchanged(QAction* item);
