#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the program as a listener meets it on a desktop, end to end: from a key to its echo at
# the sound output, from a stop key to silence, from start to window, and what it costs while it
# waits; with speech-dispatcher (spd-say) and the espeak-ng command heard the same way beside it.
# Everything runs privately: Xvfb, a session bus and the accessibility bus, a PulseAudio daemon
# whose null sink takes every sound, and speech-dispatcher playing into it. bench/eartimer
# listens to the sink's monitor and prints the table.
# Usage: bench/desktop.sh RUN [OTHER_RUN]: run folders holding vandrel and its data files; with
# two, both are measured in the same run, one after the other.
# SILENT_ROUNDS (default 5) keys are typed after 30 s of silence each, per program and for
# spd-say, which makes most of the run time: SILENT_ROUNDS=1 is a quick try. ROUNDS (40), STARTS
# (10), STOPS (10) and SILENCE (30 seconds) set the others; EARTIMER names the measuring program
# (default build/bench/eartimer).
set -u
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 1 ] || [ $# -eq 2 ] || { echo "usage: bench/desktop.sh RUN [OTHER_RUN]" >&2; exit 2; }
eartimer=${EARTIMER:-$here/../build/bench/eartimer}
[ -x "$eartimer" ] || { echo "no $eartimer: build it first (make bench)" >&2; exit 1; }
for tool in Xvfb dbus-daemon gdbus pulseaudio speech-dispatcher spd-say espeak-ng \
            /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 ||
        { echo "$tool is not installed (scripts/deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
mkdir -p "$work/home/.config/speech-dispatcher" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
# The program finds the sound output as on a desktop: OpenAL Soft's own choice, PulseAudio.
unset XDG_STATE_HOME SPEECHD_ADDRESS PULSE_SERVER ALSOFT_DRIVERS ALSOFT_CONF

pids=()
cleanup() {
    trap - EXIT INT TERM
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    pkill -u "$(id -u)" -f "speech-dispatcher.*$XDG_RUNTIME_DIR" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# waitfor SECONDS COMMAND...: polls COMMAND until it succeeds; fails after SECONDS.
waitfor() {
    local until=$((SECONDS + $1))
    shift
    while ! "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$until" ] || return 1
        sleep 0.1
    done
}
fail() { echo "desktop.sh: $*" >&2; exit 1; }

# A run folder per program, from the data files of the one given.
args=()
n=0
for run in "$@"; do
    run=$(cd "$run" && pwd) || exit 1
    [ -x "$run/vandrel" ] || fail "no $run/vandrel"
    n=$((n + 1))
    play=$work/play$n
    mkdir "$play"
    cp "$run"/sounds.dat "$run"/*.ebt "$run"/*.eky "$play/"
    # The settings beside the executable are copied, so a run never writes into that folder.
    [ -f "$run/vandrel.ini" ] && cp "$run/vandrel.ini" "$play/"
    label=$(basename "$run")
    [ "$label" = run ] && label=$(basename "$(dirname "$run")")/run
    args+=("$label" "$run/vandrel" "$play")
done

# A display, a session bus and the accessibility bus, as a desktop has them.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
waitfor 20 test -s "$work/display" || fail "Xvfb did not start"
exec 3>&-
export DISPLAY=:$(head -n 1 "$work/display")
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
        { read -r a; read -r p; echo "export DBUS_SESSION_BUS_ADDRESS='$a'; buspid=$p"; })"
pids+=("$buspid")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
waitfor 20 gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"

# PulseAudio with one null sink at 48 kHz, suspended when idle as a desktop's sound card is.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
    -L module-native-protocol-unix \
    -L "module-null-sink sink_name=bench rate=48000" \
    -L module-suspend-on-idle >/dev/null 2>&1 &
pids+=($!)
waitfor 20 test -S "$XDG_RUNTIME_DIR/pulse/native" || fail "PulseAudio did not start"

# speech-dispatcher starts with the first spd-say and plays into PulseAudio; it stays when its
# clients go, as it does beside a screen reader that keeps its connection.
{
    cat /etc/speech-dispatcher/speechd.conf
    echo 'AudioOutputMethod "pulse"'
    echo 'DefaultModule espeak-ng'
    echo 'Timeout 0'
} >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

echo "desktop: Xvfb $DISPLAY, $(pulseaudio --version), $(speech-dispatcher --version | head -n 1)"
# In the background, so that a signal to this script ends it at once; the programs it starts end
# with it.
"$eartimer" --rounds "${ROUNDS:-40}" --silent-rounds "${SILENT_ROUNDS:-5}" \
    --starts "${STARTS:-10}" --stops "${STOPS:-10}" --silence "${SILENCE:-30}" "${args[@]}" &
pids+=($!)
wait $!
