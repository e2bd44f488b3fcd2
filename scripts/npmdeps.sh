#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the npm packages of a folder's package-lock.json into its node_modules when they are
# missing or the lock has changed since. Playwright drives Debian's Chromium, so it downloads no
# browser of its own.
# Usage: scripts/npmdeps.sh FOLDER
set -e
folder=${1:?the folder of package.json}
stamp="$folder/node_modules/.installed-lock"
if [ -f "$stamp" ] && cmp -s "$stamp" "$folder/package-lock.json"; then
    exit 0
fi
echo "installing the npm packages of $folder"
(cd "$folder" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
cp "$folder/package-lock.json" "$stamp"
