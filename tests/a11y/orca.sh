#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game beside the real Orca screen reader, under a small window manager, with real X
# key events, and checks what Orca said and showed in braille. Orca is started by hand, as from a
# terminal (the desktop's ScreenReaderEnabled still false): the program recognises it all the
# same. Checked: the voice dialog talks alone; each typed key is heard once in all (Orca's speech
# plus the program's own), before and after the desktop declares the screen reader; nothing from
# Orca when the data-entry dialog arrives or when the review closes; the printed room text on the
# braille line; no "&" in what Orca says; a check item of the menu read with its state, and the
# item that a submenu closed with Left goes back to; "Orca reads everything" chosen from the menu
# and stored at start, each printed line heard once from Orca, whole and in order, past the
# screen's scrolling, the game's answers to entries too, with a short prompt.
# Orca touches nothing outside its own session: its own home, buses and display, a braille host
# that nobody serves, and no --replace of another Orca (one that runs already skips the test).
# Usage: orca.sh RUN_FOLDER WORK_FOLDER, ORCA_WALK=FILE for another walk in the second run (see
# there). Exits 77 (skipped) when Orca or the desktop pieces are
# not installed.
set -u
run=${1:?usage: orca.sh RUN_FOLDER WORK_FOLDER}
work=${2:?usage: orca.sh RUN_FOLDER WORK_FOLDER}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/orcasession.sh"
mkdir -p "$work/play"
cp "$run"/sounds.dat "$run"/*.ebt "$run"/*.eky "$work/play/"
# The program, in a run folder, with its own speech traced.
cd "$work/play"
# Its settings stay in its own folder, never beside the executable.
"$run/vandrel" --settings "$work/play/vandrel.ini" --trace "$work/trace.jsonl" >"$work/vandrel.out" 2>&1 &
vandrelpid=$!
pids+=($vandrelpid)
window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Vandrel Basic|Vandrel Basicu') ||
    fail "no main window"
xdotool windowfocus --sync "$window"
waitfor 20 grep -aq 'BRAILLE LINE:.*frame' "$work/orca.log" || fail "Orca did not see the window"
speaks() { grep -ac '"event":"speak"' "$work/trace.jsonl"; }
# spokesince N: the program has spoken more than N times; counted anew at each poll of waitfor.
spokesince() { test "$(speaks)" -gt "$1"; }
# settled: the focus is back on the screen, as the accessibility bus tells it; a player hears it
# settle before the next key. A busy window manager now and then gives no window the activation
# back when a dialog closes (nothing of the program has the focus then); a player switches back to
# the window, and so does the check, saying so. focuson NAME [SECONDS [ROLE]] waits for the focus.
focuson() {
    /usr/bin/python3 "$here/focused.py" "$@" >>"$work/focus.log" 2>&1
}
settled() {
    focuson Obrazovka 20 && return
    tail -n 1 "$work/focus.log" | grep -q ": nothing$" || fail "$(tail -n 1 "$work/focus.log")"
    echo "no window of the program was active again: the check activated the main window"
    timeout 10 xdotool windowactivate --sync "$window" 2>/dev/null
    focuson Obrazovka 20 || fail "$(tail -n 1 "$work/focus.log")"
}
# entryready: the entry's text field has the focus, ready for a command.
entryready() { focuson "" 60 text || fail "$(tail -n 1 "$work/focus.log")"; }
# framessince N: Orca has shown more than N window frames on the braille line.
framessince() { test "$(grep -ac 'BRAILLE LINE:.*frame' "$work/orca.log")" -gt "$1"; }

# The voice dialog talks (its captions in the program's voice): Orca, started by hand and so
# recognised only by its presence on the bus, says nothing of it.
voicefrom=$(now)
n=$(speaks)
xdotool key ctrl+h
timeout 30 xdotool search --sync --onlyvisible --name 'Nastavení hlasu' >/dev/null || fail "no voice dialog"
waitfor 10 spokesince "$n" || fail "the voice dialog did not talk"
sleep 1.5
xdotool key Escape
settled
sleep 1.5
voiceto=$(now)

# A check item of the menu: Settings, then its first item, the braille keyboard, which is off.
menufrom=$(now)
xdotool keydown alt
sleep 0.3
xdotool key s
sleep 0.3
xdotool keyup alt
sleep 1.5
menuto=$(now)
# The screen reader submenu opened and closed again with Left: Orca is told the item it is back on.
xdotool key o
sleep 1.5
leftfrom=$(now)
xdotool key Left
sleep 1.5
leftto=$(now)
xdotool key Escape
sleep 0.5
xdotool key Escape
settled
sleep 1

# menu ITEMS...: opens Settings with its access key, then types the keys given.
menu() {
    xdotool keydown alt
    sleep 0.3
    xdotool key s
    sleep 0.3
    xdotool keyup alt
    sleep 1
    for k in "$@"; do
        xdotool key "$k"
        sleep 1.5
    done
    settled
}
# sharing MODE: waits until the program has stored the way of sharing chosen from the menu.
sharing() { waitfor 10 grep -q "^mode=$1" "$work/play/vandrel.ini"; }

# "Orca reads everything", chosen from the menu (Screen reader, its second item): the program's
# voice is silent and Orca speaks the lines printed on the screen, the game's question included.
menu o Down Return
sharing 1 || fail "Orca reads everything was not chosen from the menu"
sleep 1
everyfrom=$(now)
spokebefore=$(speaks)
# Program > Start; the title and the question, answered with n; the instructions, the forest.
xdotool key ctrl+s
waitfor 60 grep -aq '"chceš instrukce?"' "$work/trace.jsonl" || fail "the game did not ask its question"
sleep 2
everyto=$(now)
everyspeaks=$(($(speaks) - spokebefore))
# Back to sharing the speaking (the first item) while the game waits for its key.
menu o Return
sharing 0 || fail "sharing the speaking was not chosen again from the menu"
sleep 1
xdotool key n
room="stojíš v lese. je zde skála."
waitfor 90 grep -aqF "\"text\":\"$room" "$work/trace.jsonl" || fail "the first room was not printed"

timeout 60 xdotool search --sync --onlyvisible --name 'Vlož data' >/dev/null || fail "no data-entry dialog"
sleep 1

# Orca runs, started by hand, no screen reader declared on the bus: the program shares the
# speaking all the same, and a key is heard once, from the program. Then the desktop declares it
# as well, which changes nothing.
offfrom=$(now)
n=$(speaks)
xdotool key x
waitfor 10 spokesince "$n"
sleep 0.5
offto=$(now)
xdotool key BackSpace
status Set org.a11y.Status ScreenReaderEnabled '<true>' >/dev/null
sleep 1

# Typing "vezmi dopis", key by key: each key heard once.
typed="vezmi dopis"
typedfrom=$(now)
echoes=0
for ((i = 0; i < ${#typed}; i++)); do
    ch=${typed:i:1}
    [ "$ch" = " " ] && key=space || key=$ch
    n=$(speaks)
    xdotool key "$key"
    waitfor 10 spokesince "$n" && echoes=$((echoes + 1))
done
sleep 1
typedto=$(now)

# Enter, the answer and the dialog's next arrival: nothing from Orca.
enter=$(now)
xdotool key Return
waitfor 30 grep -aq '"event":"input","mode":0,"value":"vezmi dopis"' "$work/trace.jsonl" ||
    fail "the entry did not reach the game"
waitfor 30 grep -aq '"nelze vzít tento dopis."' "$work/trace.jsonl" || fail "no answer to the command"
sleep 1
timeout 60 xdotool search --sync --onlyvisible --name 'Vlož data' >/dev/null || fail "no data-entry dialog"
sleep 1
arrived=$(now)

# The review, opened with Up from the entry and closed with Escape: the program says its closing
# words; Orca, back on the screen it never left, says nothing.
n=$(speaks)
xdotool key Up
timeout 30 xdotool search --sync --onlyvisible --name 'Obrazovka' >/dev/null || fail "no review"
waitfor 10 spokesince "$n" || fail "the review did not talk"
sleep 1.5
closing=$(now)
xdotool key Escape
sleep 2
closed=$(now)

# A second run with "Orca reads everything" stored at start: Orca speaks each printed line once,
# the game's answer to an entry included, which is printed while the entry closes and reopens;
# the entry's name is heard once as it arrives, and the program's voice is silent.
kill "$vandrelpid"
wait "$vandrelpid" 2>/dev/null
sed -i 's/^mode=.*/mode=1/' "$work/play/vandrel.ini"
: >"$work/trace.jsonl"
frames=$(grep -ac 'BRAILLE LINE:.*frame' "$work/orca.log")
"$run/vandrel" --settings "$work/play/vandrel.ini" --trace "$work/trace.jsonl" >>"$work/vandrel.out" 2>&1 &
vandrelpid=$!
pids+=($vandrelpid)
window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Vandrel Basic|Vandrel Basicu') ||
    fail "no main window in the second run"
xdotool windowfocus --sync "$window"
waitfor 20 framessince "$frames" ||
    fail "Orca did not see the window of the second run"
readfrom=$(now)
xdotool key ctrl+s
waitfor 60 grep -aq '"chceš instrukce?"' "$work/trace.jsonl" || fail "the game did not ask its question again"
sleep 2
# The run's walk, in the driver's script form: by default the question answered and commands that
# fill the screen and scroll it; ORCA_WALK names another (the whole winning walk, for instance).
# A command is typed once the entry's field has the focus again, as a player hears it arrive; a
# key for INKEY$ once the program has printed what comes before it.
walkfile=${ORCA_WALK:-$work/walk.txt}
[ -n "${ORCA_WALK:-}" ] || printf '%s\n' "key n" "type vezmi dopis" "type z" "type inventář" "type z" "type s" \
    "type slovník" >"$walkfile"
inputs() { grep -ac '"event":"input"' "$work/trace.jsonl"; }
inputsince() { test "$(inputs)" -gt "$1"; }
inkeys() { grep -ac '"event":"inkey"' "$work/trace.jsonl"; }
inkeysince() { test "$(inkeys)" -gt "$1"; }
prints() { grep -ac '"event":"print"' "$work/trace.jsonl"; }
# quiet: nothing printed for two seconds, as a player hears the lines end (the notes may go on:
# the game's long climbs wait for no key, and a key cuts a note short).
quiet() { local n; n=$(prints); sleep 2; test "$(prints)" -eq "$n"; }
while IFS= read -r step; do
    case $step in
    "key "*)
        waitfor 60 quiet
        n=$(inkeys)
        xdotool key "${step#key }"
        waitfor 1200 inkeysince "$n" || fail "the key ${step#key } did not reach the game";;
    "type "*)
        entryready
        sleep 1
        n=$(inputs)
        xdotool type --delay 150 "${step#type }"
        xdotool key Return
        waitfor 30 inputsince "$n" || fail "the command \"${step#type }\" did not reach the game";;
    esac
done <"$walkfile"
if [ -n "${ORCA_WALK:-}" ]; then
    waitfor 120 grep -aq '"event":"end"' "$work/trace.jsonl" || entryready
else
    waitfor 30 grep -aq '"nelze vzít tento dopis."' "$work/trace.jsonl" || fail "no answer in the second run"
    entryready
fi
sleep 3
readto=$(now)
readspeaks=$(speaks)

endorca
whenoff=$(said "$offfrom" "$offto" "SPEECH OUTPUT: 'x '" | wc -l)
orcakeys=$(said "$typedfrom" "$typedto" "SPEECH OUTPUT: '\(.\|space\) '" | wc -l)
arrival=$(said "$enter" "$arrived" 'SPEECH OUTPUT')
# Orca echoes the keys that open and close the dialog (Ctrl, Escape), which the program leaves
# to it; nothing else.
voice=$(said "$voicefrom" "$voiceto" 'SPEECH OUTPUT' |
        grep -av "SPEECH OUTPUT: '\(\(left\|right\) \(control\|alt\|shift\)\|escape\) '")
menu=$(said "$menufrom" "$menuto" 'SPEECH OUTPUT')
reviewclose=$(said "$closing" "$closed" 'SPEECH OUTPUT')
leftback=$(said "$leftfrom" "$leftto" 'SPEECH OUTPUT')
question=$(said "$everyfrom" "$everyto" "SPEECH OUTPUT: 'chceš instrukce?" | wc -l)

# heard TEXT: how many times Orca spoke the printed TEXT while reading everything at start.
heard() { said "$readfrom" "$readto" 'SPEECH OUTPUT' | grep -acF "$1"; }
prompts=$(said "$readfrom" "$readto" 'SPEECH OUTPUT' | grep -aF 'Vlož data' | tail -n 1)
echo "Orca at the dialog's arrival: ${arrival:-nothing}"
echo "typed ${#typed} keys: the program echoed $echoes, Orca echoed $orcakeys"
echo "first room: $room"
echo "Orca's echoes of a key before the screen reader was declared: $whenoff"
echo "Orca in the voice dialog: ${voice:-nothing}"
echo "Orca on the menu's braille keyboard item: ${menu:-nothing}"
echo "Orca as the review closed: ${reviewclose:-nothing}"
echo "Orca as Left closed the submenu: ${leftback:-nothing}"
echo "Orca reading everything, chosen from the menu: the question heard $question times from Orca, the program spoke $everyspeaks texts"
grep -aE 'SPEECH OUTPUT|BRAILLE LINE' "$work/orca.log" | sed 's/^[0-9:.]* - //' >"$work/orca-said.txt"
[ -z "$arrival" ] || fail "Orca spoke at the dialog's arrival: $arrival"
[ $((echoes + orcakeys)) -eq ${#typed} ] || fail "keys heard $((echoes + orcakeys)) times for ${#typed} keys"
grep -aF "BRAILLE LINE:" "$work/orca.log" | grep -aqF "${room:0:40}" || fail "the room's text was never on the braille line"
! grep -a 'SPEECH OUTPUT' "$work/orca.log" | grep -aq '&' || fail "Orca spoke an access-key mark"
[ "$whenoff" -eq 0 ] || fail "Orca started by hand echoed a key the program echoes"
[ -z "$voice" ] || fail "Orca spoke in the voice dialog: $voice"
[ -z "$reviewclose" ] || fail "Orca spoke as the review closed: $reviewclose"
[ "$question" -eq 1 ] || fail "Orca, reading everything, spoke the printed question $question times"
[ "$everyspeaks" -eq 0 ] || fail "the program spoke $everyspeaks texts while Orca read everything"
echo "Orca reading everything from the start: the room's line heard $(heard "$room") times, the answer $(heard 'nelze vzít tento dopis.') times; the entry's arrival: $prompts; the program spoke $readspeaks texts"
for line in "$room" "vidíš dopis." "nelze vzít tento dopis."; do
    [ -n "${ORCA_WALK:-}" ] || [ "$(heard "$line")" -eq 1 ] || fail "Orca, reading everything from the start, spoke \"$line\" $(heard "$line") times"
done
[ "$(echo "$prompts" | grep -o 'Vlož data' | wc -l)" -eq 1 ] || fail "the entry's arrival named it more than once: $prompts"
[ "$readspeaks" -eq 0 ] || fail "the program spoke $readspeaks texts while Orca read everything from the start"
# Every line printed in that run, heard once, whole and in order, past the screen's scrolling.
/usr/bin/python3 "$here/heardonce.py" "$work/orca.log" "$work/trace.jsonl" "$readfrom" "$readto" >"$work/heard.txt" ||
    fail "Orca, reading everything from the start: $(grep -a FAULT "$work/heard.txt" | head -n 5)"
tail -n 1 "$work/heard.txt"
echo "$menu" | grep -q "Braillská klávesnice" || fail "Orca did not read the braille keyboard item"
echo "$menu" | grep -qi "not checked" || fail "Orca did not say that the braille keyboard item is off"
echo "$leftback" | grep -q "Čtečka obrazovky" || fail "Orca said nothing of the item that Left went back to"
echo "ok: Orca and vandrel shared the speaking"
