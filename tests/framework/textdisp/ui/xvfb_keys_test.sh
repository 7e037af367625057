#!/usr/bin/env bash
# Real X key events, from xdotool under Xvfb, into the session window: each key must reach the
# keyboard map as the terminal key that the 3270 default map gives it.
set -euo pipefail
demo=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    QT_QPA_PLATFORM=xcb "$1" > "$2" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --name "Keswin text display demo" | head -1)
    xdotool windowfocus --sync "$window"
    # F1, Shift+F1, Ctrl+F2, right Ctrl alone (key code 105), keypad Enter, main Enter, Tab, keypad 5, Escape.
    xdotool key --window "$window" --delay 50 F1 shift+F1 ctrl+F2 105 KP_Enter Return Tab KP_5 Escape || true
    timeout 30 tail --pid="$pid" -f /dev/null || kill "$pid"
' _ "$demo" "$out"
expected=$'key 0x01\nkey 0x0D\nkey 0x1A\nkey 0x77\nkey 0x34\nkey 0x79\nkey 0x70\nkey 0x3B\nkey 0x73'
# Modifier keys give actions of their own (key numbers 0x72, 0x00 and the like), and xdotool
# presses Num Lock (PA1, 0x23) to reach a keypad digit; keep the others.
actual=$(grep -v -E '^key 0x(72|00|74|76|78|23)$' "$out" || true)
if [ "$actual" != "$expected" ]; then
    echo "expected:"; echo "$expected"; echo "got:"; cat "$out"
    exit 1
fi
echo "all keys arrived"
