#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that a command of the Makefile needs, when they are missing.
# Usage: scripts/deps.sh [GROUP...], the groups being
#   run    building the program and running it (the default)
#   test   the test suite too: test libraries, validators, and the programs the tests run beside
#          vandrel (Orca, Xvfb, BRLTTY, Fenrir, speech-dispatcher and PulseAudio)
#   fuzz   the fuzz targets, built with clang
#   deb    the Debian package's build and its check
#   bench  the desktop audio benchmark
#   web    the web edition: emscripten, and Chromium and Node.js for its checks
# As root it installs with apt-get, else through sudo; with neither it names the missing packages
# and how to install them, and fails.
set -e

run="cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-private-dev libgl-dev
  libopenal-dev libopenal1 libespeak-ng-dev espeak-ng-data libspeechd-dev libbrlapi-dev
  speech-dispatcher speech-dispatcher-espeak-ng"
bench="libpulse-dev libx11-dev libxtst-dev xvfb dbus-daemon libglib2.0-bin at-spi2-core
  pulseaudio espeak-ng"
# The test build builds the benchmarks' programs too.
# The window tests run under two fixed fonts of different widths, and read the menus over AT-SPI.
# The web page's checks drive Firefox ESR as well as Chromium. The terminal edition is read through
# pyte and played beside the console screen reader Fenrir.
test="libgtest-dev python3 python3-pyatspi desktop-file-utils appstream man-db orca openbox xdotool brltty
  fontconfig fonts-dejavu-core fonts-noto-mono firefox-esr python3-pyte fenrir $bench"
fuzz="clang libclang-rt-14-dev zlib1g-dev"
deb="build-essential debhelper dpkg-dev lintian libopenal-data"
# Node.js and npm are looked for as commands: a machine may have them from elsewhere.
web="emscripten chromium"
command -v node >/dev/null 2>&1 || web="$web nodejs"
command -v npm >/dev/null 2>&1 || web="$web npm"

packages=$run
for group in "$@"; do
    case $group in
        run) ;;
        test) packages="$packages $test" ;;
        fuzz) packages="$packages $fuzz" ;;
        deb) packages="$packages $deb" ;;
        bench) packages="$packages $bench" ;;
        web) packages="$packages $web" ;;
        *) echo "usage: scripts/deps.sh [run|test|fuzz|deb|bench|web]..." >&2; exit 2 ;;
    esac
done

missing=""
for p in $packages; do
    case " $missing " in *" $p "*) continue ;; esac
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
else
    cat >&2 <<EOF
$0: these Debian packages are missing:$missing
Install them as root:
    apt-get install$missing
or as a user who may use sudo:
    sudo apt-get install$missing
EOF
    exit 1
fi
echo "installing:$missing"
$sudo apt-get update -q
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
# Fenrir is only played beside in the tests: its package starts it as the console's screen reader,
# which would take the keyboard, so a Fenrir installed here is stopped and left off.
case " $missing " in
    *" fenrir "*)
        if command -v systemctl >/dev/null 2>&1; then
            echo "fenrir is for the tests only: its service is disabled"
            $sudo systemctl disable --now fenrir.service >/dev/null 2>&1 || true
        fi ;;
esac
