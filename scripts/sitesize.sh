#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the size of the built site, as served and as gzip would send it.
# Usage: scripts/sitesize.sh FOLDER
set -e
folder=${1:?the site folder}
total=$(find "$folder" -type f -exec cat {} + | wc -c)
zipped=0
for f in $(find "$folder" -type f); do
    zipped=$((zipped + $(gzip -9c "$f" | wc -c)))
done
echo "site: $folder, $((total / 1024)) KiB ($((zipped / 1024)) KiB gzipped)"
