#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page beside the real Orca: headful Chromium on a private display, session bus and
# accessibility bus, the built site served locally, real X keys. Plays the first room and a
# command in the three ways of sharing the speaking, then checks what Orca and the page said
# (orcaweb.js says what).
# Usage: orcaweb.sh SITE_FOLDER WORK_FOLDER. Exits 77 (skipped) when Orca, Chromium or the desktop
# pieces are not installed.
set -u
site=${1:?usage: orcaweb.sh SITE_FOLDER WORK_FOLDER}
work=${2:?usage: orcaweb.sh SITE_FOLDER WORK_FOLDER}
here=$(cd "$(dirname "$0")" && pwd)
command -v "${CHROMIUM:-chromium}" >/dev/null 2>&1 || { echo "skipped: chromium is not installed"; exit 77; }
[ -f "$site/vandrel.wasm" ] || { echo "FAILED: $site holds no built site (make web builds it)"; exit 1; }
. "$here/orcasession.sh"
export VANDREL_SITE=$site NODE_PATH=$here/../web/node_modules
node "$here/orcaweb.js" play "$work" || fail "the page could not be played"
endorca
node "$here/orcaweb.js" check "$work"
