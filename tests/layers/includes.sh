#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file under src/ includes a header of a layer above its own (docs/architecture.md):
# each folder may include its own headers and those of the layers below it, nothing else. The
# folders of the core (port to program), the scripts' and those of the front ends without a
# window system include no Qt header either, and the core and the scripts' layer no header of a
# front end's platform (emscripten, EM_JS, termios, X11).
# Usage: includes.sh SOURCE_FOLDER
set -u
src=${1:?the source folder}/src
declare -A rank=([port]=0 [platform]=1 [text]=2 [speech]=3 [runtime]=4 [device]=5 [program]=6
                 [script]=7 [front]=8 [engines]=8 [term]=9 [web]=9 [desktop]=8 [shell]=9 [review]=10 [dialogs]=10 [input]=11
                 [app]=12)
# Up to script every layer is free of Qt and of the front ends' platforms; the front ends without a
# window system beside the desktop, and the native speech engines, are free of Qt.
qtfree=7
bad=0
for dir in "$src"/*/; do
  layer=$(basename "$dir")
  if [ -z "${rank[$layer]+x}" ]; then
    echo "src/$layer: a folder the layer order does not name"
    bad=1
    continue
  fi
  while IFS=: read -r file line text; do
    used=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$text")
    [ "$used" = "$layer" ] && continue
    if [ -z "${rank[$used]+x}" ] || [ "${rank[$used]}" -ge "${rank[$layer]}" ]; then
      echo "${file#"$src"/}:$line: $layer includes $used: $text"
      bad=1
    fi
  done < <(grep -rHnE --include='*.cpp' --include='*.h' '^#include "[a-z]+/' "$dir" 2>/dev/null)
  if [ "${rank[$layer]}" -le "$qtfree" ] || [[ $layer =~ ^(front|engines|term|web)$ ]]; then
    while IFS=: read -r file line text; do
      echo "${file#"$src"/}:$line: $layer includes Qt: $text"
      bad=1
    done < <(grep -rHnE --include='*.cpp' --include='*.h' '^#include <Q|^#include <qpa/|^#include <Qt' "$dir" 2>/dev/null)
  fi
  if [ "${rank[$layer]}" -le "$qtfree" ]; then
    while IFS=: read -r file line text; do
      echo "${file#"$src"/}:$line: $layer uses a front end's platform: $text"
      bad=1
    done < <(grep -rHnE --include='*.cpp' --include='*.h' '^#include <(emscripten|termios\.h|X11/)|EM_JS|EM_ASYNC_JS' "$dir" 2>/dev/null)
  fi
done
[ "$bad" -eq 0 ] && echo "every include of src/ follows the layer order, the core and the scripts include no front end's platform, and they and the front ends without a window system include no Qt"
exit "$bad"
