// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs on the desktop. One runs when the session's accessibility bus says
// so (ScreenReaderEnabled, which the desktop sets when it starts Orca), when a screen reader's
// process listens to that bus (Orca started by hand), or when Orca's own service is on the
// session bus.
#pragma once

namespace screenreader {

// Reads the property, the accessibility bus's listeners and Orca's name, follows their changes
// and tells them by setrunning(), never waiting for a bus. Called once.
void watch();

}  // namespace screenreader
