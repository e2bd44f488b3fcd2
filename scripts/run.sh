#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts vandrel in its run folder, where it finds its data files by bare name.
cd "$1" || exit 1
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "vandrel: no display to open the window on. Play headless instead, for example from the" >&2
  echo "repository folder: $1/vandrel --script docs/examples/forest.script --fast --screen /dev/stdout" >&2
  exit 1
fi
exec ./vandrel
