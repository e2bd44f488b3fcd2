#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file of the repository (C++, JavaScript, shell, Python, CMake, the page's
# HTML and CSS) lacks an SPDX licence line among its first three lines.
# Usage: licences.sh SOURCE_FOLDER
cd "${1:?the source folder}" || exit 2
git rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout: nothing to list"; exit 2; }
bad=0
for f in $(git ls-files '*.cpp' '*.h' '*.js' '*.sh' '*.py' '*.cmake' '*.css' '*.html' \
             'CMakeLists.txt' '*/CMakeLists.txt' Makefile .ci/run debian/rules); do
  if ! head -n 3 "$f" | grep -q 'SPDX-License-Identifier: '; then
    echo "$f: no SPDX-License-Identifier line at its top"
    bad=1
  fi
done
[ "$bad" -eq 0 ] && echo "every source file names its licence"
exit "$bad"
