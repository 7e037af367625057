#!/usr/bin/env bash
# Presses real keys with xdotool into the key probe under an X server and checks what it saw.
set -euo pipefail
probe=$1
out=$(mktemp)
QT_QPA_PLATFORM=xcb "$probe" >"$out" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -f "$out"' EXIT
for _ in $(seq 100); do grep -q ready "$out" && break; sleep 0.1; done
win=$(timeout 20 xdotool search --sync --name "key probe" | head -1)
[ -n "$win" ] || { echo "the key probe window did not appear"; exit 1; }
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
sleep 0.3
xdotool key --window "$win" 105      # right Ctrl alone, by its key code
xdotool key --window "$win" Tab
xdotool key --window "$win" F10
sleep 0.5
fail=0
expect() { grep -qE "$1" "$out" || { echo "missing: $1"; fail=1; }; }
expect '^down vk=11 scan=1D ext=1 lctrl=0 rctrl=1'
expect '^up vk=11 scan=1D ext=1'
expect '^down vk=09 scan=0F ext=0'
expect '^char vk=09 .* ch=09'
expect '^sysdown vk=79 scan=44'
if grep -qE '^down vk=11 scan=1D ext=0' "$out"; then echo "left Ctrl seen"; fail=1; fi
[ $fail = 0 ] || cat "$out"
exit $fail
