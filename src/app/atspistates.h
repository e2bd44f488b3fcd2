// The Qt bridge to AT-SPI of this Qt version leaves the CHECKABLE state out of every object it
// describes and calls every menu item a plain menu item, so a screen reader says nothing of a
// check item that is off. answercheckablestates() puts a small object in front of the bridge's on
// the accessibility bus: it answers the state of every checkable object (check items, check
// boxes, radio buttons) with CHECKABLE added, and the role of the menu's check and radio items as
// such; every other message goes to the bridge as before. Call it once the application exists;
// it does nothing on platforms without the AT-SPI bridge (offscreen).
#pragma once

void answercheckablestates();
