#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints how long keys wait on the accessibility bus beside Orca: Qt hands each key the window
# system delivers to the AT-SPI registry (NotifyListenersSync) and delivers it when the answer
# comes. Keys typed in the main window go that way; keys in the program's talking windows, while
# it shares the speaking with the screen reader, do not. Needs orca, Xvfb, xdotool.
# Usage: bench/a11ykeys.sh [BUILD] [KEYS]
set -u
build=$(cd "${1:-build}" && pwd)
keys=${2:-50}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; kill "$buspid" 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/.config ALSOFT_DRIVERS=null
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
echo 'pcm.!default {type null}' >"$HOME/.asoundrc"
{ cat /etc/speech-dispatcher/speechd.conf; echo 'AudioOutputMethod "alsa"'; } \
    >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 >/dev/null 2>&1 &
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display")
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
        { read -r a; read -r p; echo "export DBUS_SESSION_BUS_ADDRESS='$a'; buspid=$p"; })"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus() { gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus "$@"; }
until bus --method org.a11y.Bus.GetAddress >/dev/null 2>&1; do sleep 0.1; done
bus --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled '<true>' >/dev/null
orca --replace >/dev/null 2>&1 &
sleep 4
address=$(bus --method org.a11y.Bus.GetAddress | sed "s/^('\(.*\)',)$/\1/")
dbus-monitor --address "$address" --profile "member='NotifyListenersSync'" "type='method_return'" \
    >"$work/monitor.txt" 2>&1 &
cp "$build"/run/sounds.dat "$build"/run/*.ebt "$build"/run/*.eky "$work/"
cd "$work"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$build/run/vandrel" --settings "$work/vandrel.ini" >/dev/null 2>&1 &
window=$(xdotool search --sync --onlyvisible --name 'Vandrel Basic')
xdotool windowfocus --sync "$window"
sleep 1
for ((i = 0; i < keys; i++)); do
    xdotool key x
    sleep 0.05
done
sleep 1
awk -F'\t' '$1 == "mc" && $8 == "NotifyListenersSync" { sent[$3] = $2 }
            $1 == "mr" && ($6 in sent) { printf "%.3f\n", ($2 - sent[$6]) * 1000 }' "$work/monitor.txt" |
    sort -n | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "no key reached the bus"; exit }
        p99 = int(NR * 0.99); if (p99 < 1) p99 = 1
        printf "main window, %d key events: wait on the bus min %.2f ms, p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
               NR, v[1], v[int(NR / 2) + 1], v[p99], v[NR] }'
