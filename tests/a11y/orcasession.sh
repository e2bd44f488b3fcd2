# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the checks beside the real Orca: a private X display under openbox, a session bus,
# the accessibility bus, speech-dispatcher playing into ALSA's null device, and Orca started as
# from a terminal with a debug log ($work/orca.log). Expects $work; leaves $orcapid, $pids (ended
# on exit), and the helpers waitfor, fail, status, now, said and endorca. Exits 77 (skipped) when a piece
# is not installed or another Orca of this user runs.
for tool in orca Xvfb openbox xdotool dbus-daemon gdbus /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work/home/.config/speech-dispatcher" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
unset XDG_STATE_HOME SPEECHD_ADDRESS
# Orca speaks through speech-dispatcher, which plays into ALSA's null device; vandrel's own sound
# goes to OpenAL's null device. Nothing is heard, everything is logged.
echo 'pcm.!default {type null}' >"$HOME/.asoundrc"
cp /etc/speech-dispatcher/speechd.conf "$XDG_CONFIG_HOME/speech-dispatcher/"
echo 'AudioOutputMethod "alsa"' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
export ALSOFT_DRIVERS=null QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# A local BrlAPI socket that no BRLTTY serves, so Orca never takes another test's display.
export BRLAPI_HOST=:57

pids=()
cleanup() {
    # The last started first: no program outlives the display or the bus it uses.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    pkill -u "$(id -u)" -f "speech-dispatcher.*$XDG_RUNTIME_DIR" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

# waitfor SECONDS COMMAND...: polls COMMAND until it succeeds; fails after SECONDS.
waitfor() {
    local until=$((SECONDS + $1))
    shift
    while ! "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$until" ] || return 1
        sleep 0.2
    done
}
fail() {
    echo "FAILED: $*"
    echo "--- Orca's speech and braille:"
    grep -aE 'SPEECH OUTPUT|BRAILLE LINE' "$work/orca.log" | tail -n 40
    exit 1
}

# A display, a session bus, the accessibility bus with a screen reader declared running, Orca.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
waitfor 20 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")
# A window manager gives the activation back when a dialog closes, as on any desktop.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
        { read -r a; read -r p; echo "export DBUS_SESSION_BUS_ADDRESS='$a'; buspid=$p"; })"
pids+=("$buspid")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
status() {
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties."$@"
}
waitfor 20 status Get org.a11y.Status IsEnabled || fail "the accessibility bus did not start"
# Orca as started from a terminal: the desktop does not declare it.
orca --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
orcapid=$!
pids+=($orcapid)
# Orca refuses to start beside another Orca of the same user, which this test leaves alone.
orcaup() { grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" || ! kill -0 "$orcapid"; }
waitfor 60 orcaup || fail "Orca did not start"
if ! kill -0 "$orcapid" 2>/dev/null; then
    grep -qi "already running" "$work/orca.out" && { echo "skipped: another Orca runs for this user"; exit 77; }
    fail "Orca ended at its start: $(cat "$work/orca.out")"
fi

# Orca writes its log in blocks, so what it said while a step ran is read later, by the times of
# its lines, from the whole log that it leaves when it ends.
now() { date +%H:%M:%S.%6N; }
# said FROM TO PATTERN: the lines of Orca's log from the time FROM up to TO that match PATTERN.
said() { grep -a "$3" "$work/orca.log" | awk -v from="$1" -v to="$2" '$1 >= from && $1 < to'; }
# endorca: Orca ends on its signal, its log written whole; one that hangs is stopped after a
# while. The watchdog takes its sleep with it when it is called off, so nothing outlives the test.
endorca() {
    kill -TERM "$orcapid"
    (trap 'kill "$s" 2>/dev/null; exit' TERM; sleep 20 & s=$!; wait "$s" && kill -KILL "$orcapid") >/dev/null 2>&1 &
    local watchdog=$!
    wait "$orcapid" 2>/dev/null
    kill "$watchdog" 2>/dev/null
}
