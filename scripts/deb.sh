#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the project's files in build-deb/, then checks it: lintian, the
# packaged files, and the packaged program playing the game from an empty folder as a user
# whose state and settings folders are new.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
out=$top/build-deb
rm -rf "$out"
mkdir -p "$out/vandrel-1.7" "$out/root" "$out/home" "$out/play"

# The files git knows (committed or not), as they stand in the work tree.
cd "$top"
git ls-files -co --exclude-standard -z | tar --null --ignore-failed-read -T - -cf - | tar -xf - -C "$out/vandrel-1.7"
cd "$out/vandrel-1.7"
dpkg-buildpackage -b -us -uc >"$out/build.log" 2>&1 || { tail -n 40 "$out/build.log"; exit 1; }
deb=$out/vandrel_1.7_$(dpkg --print-architecture).deb

echo "== $deb"
dpkg-deb -I "$deb" | sed -n '/Depends/,/Description/p' | grep -v Description
dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$'
echo "== lintian"
lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'root privileges' | tee "$out/lintian.txt"
if grep -q '^E:' "$out/lintian.txt"; then
    echo "lintian reports errors"
    exit 1
fi

echo "== the packaged program, from an empty folder"
dpkg-deb -x "$deb" "$out/root"
cd "$out/play"
printf 'key n\ntype vezmi dopis\n' >script.txt
status=0
env -u XDG_STATE_HOME -u XDG_CONFIG_HOME HOME="$out/home" ALSOFT_DRIVERS=null \
    "$out/root/usr/bin/vandrel" --script script.txt --trace trace.jsonl --fast 2>/dev/null || status=$?
image=$out/home/.local/state/vandrel/ram.dat
# The script runs out while the game waits for its next command: status 1.
if [ "$status" -ne 1 ] || [ "$(stat -c %s "$image" 2>/dev/null)" != 65536 ] ||
   ! grep -q '"input","mode":0,"value":"vezmi dopis"' trace.jsonl ||
   [ "$(ls | tr '\n' ' ')" != "script.txt trace.jsonl " ]; then
    echo "the packaged program did not play: status $status"
    ls -la . "$out/home/.local/state/vandrel" 2>&1
    exit 1
fi
echo "played: status 1, $image holds 65536 bytes, nothing else written in the current folder"

echo "== the packaged terminal edition, from an empty folder, with no Qt"
if ldd "$out/root/usr/bin/vandrel-term" | grep -qi 'libQt'; then
    echo "vandrel-term links a Qt library"
    exit 1
fi
rm -f trace.jsonl
status=0
env -u XDG_STATE_HOME -u XDG_CONFIG_HOME HOME="$out/home" ALSOFT_DRIVERS=null \
    "$out/root/usr/bin/vandrel-term" --script script.txt --trace trace.jsonl --fast 2>/dev/null || status=$?
if [ "$status" -ne 1 ] || ! grep -q '"input","mode":0,"value":"vezmi dopis"' trace.jsonl ||
   [ "$(ls | tr '\n' ' ')" != "script.txt trace.jsonl " ]; then
    echo "the packaged terminal edition did not play: status $status"
    ls -la .
    exit 1
fi
echo "played: status 1, nothing else written in the current folder"
