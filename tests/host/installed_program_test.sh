#!/usr/bin/env bash
# Installs the suite into a temporary prefix, moves the prefix elsewhere, and runs the installed
# program from there: it must find its libraries and modules on its own, log on to the practice host
# through the 3270 personality, carry a valid desktop entry and its icon, and open the installed user
# guide from Help > Help Topics under X.
#   installed_program_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
host_pid=""
program_pid=""
cleanup() {
    for pid in $program_pid $host_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Nothing of the build may leak in: the program finds its parts relative to its own file.
unset KESWIN_MODULE_DIR
export KESWIN_HOME=$work/home
mkdir -p "$KESWIN_HOME"

cmake --install "$build" --prefix "$work/staged" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }
mv "$work/staged" "$work/prefix"
prefix=$work/prefix

# ---- what the installation holds
[ -L "$prefix/bin/keswin" ] || fail "bin/keswin is not a link"
program=$(readlink -f "$prefix/bin/keswin")
[ -x "$program" ] || fail "bin/keswin does not lead to the program"
for module in Brantix Corvane Pellham hose config ScriptEngine; do
    [ -e "$(dirname "$program")/modules/$module.so" ] || fail "module $module.so is not installed"
done
missing=$(ldd "$program" "$(dirname "$program")"/modules/*.so | grep 'not found' | sort -u || true)
[ -z "$missing" ] || fail "unresolved libraries: $missing"
for file in "$program" "$(dirname "$program")"/*.so "$(dirname "$program")"/modules/*.so; do
    if readelf -d "$file" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then fail "$file looks in the build folder"; fi
done

entry=$prefix/share/applications/velkor-keswin.desktop
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$prefix/bin/$exec_name" ] || fail "the desktop entry runs $exec_name, which is not in bin"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "icon $icon is not installed"
guide=$(find "$prefix/share/doc" -name user-guide.md | head -1)
[ -n "$guide" ] || fail "the user guide is not installed"

# ---- the installed program logs on to the practice host off screen
/usr/bin/python3 "$source/tools/practice-host/practice_host.py" --tn3270 0 --password demo \
    --log "$work/host.log" >"$work/ports" 2>"$work/host.err" &
host_pid=$!
for _ in $(seq 100); do
    grep -q '^ready' "$work/ports" 2>/dev/null && break
    kill -0 "$host_pid" 2>/dev/null || { cat "$work/host.err" >&2; fail "the practice host did not start"; }
    sleep 0.1
done
port=$(awk '$1 == "tn3270" { print $3 }' "$work/ports")
[ -n "$port" ] || fail "the practice host gave no TN3270 port"
sed "s/@TN3270_PORT@/$port/g" "$source/samples/practice-3270.vlw" >"$work/practice-3270.vlw"
status=0
echo demo | QT_QPA_PLATFORM=offscreen timeout 60 "$prefix/bin/keswin" --no-prompt \
    --macro "$source/samples/practice-logon.vlm" "$work/practice-3270.vlw" >"$work/logon.out" 2>"$work/logon.err" ||
    status=$?
if [ "$status" -ne 0 ] || ! grep -q 'Main menu' "$work/logon.out"; then
    cat "$work/logon.out" "$work/logon.err" >&2
    fail "the installed program did not log on (exit $status)"
fi

# ---- Help > Help Topics hands the installed guide to the desktop's opener
mkdir -p "$work/opener"
cat >"$work/opener/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >>"$work/opened"
EOF
chmod +x "$work/opener/xdg-open"
PATH=$work/opener:$PATH QT_QPA_PLATFORM=xcb "$prefix/bin/keswin" --no-prompt >"$work/x.out" 2>&1 &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "Velkor Keswin" | head -1 || true)
[ -n "$window" ] || { cat "$work/x.out" >&2; fail "the main window did not appear"; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
expected=$(readlink -f "$guide")
for _ in $(seq 3); do
    xdotool key --window "$window" alt+h
    sleep 0.3
    xdotool key h
    for _ in $(seq 30); do
        [ -s "$work/opened" ] && break 2
        sleep 0.1
    done
done
[ -s "$work/opened" ] || { cat "$work/x.out" >&2; fail "Help > Help Topics opened nothing"; }
opened=$(head -1 "$work/opened")
case "$opened" in
    "file://$expected" | "$expected") ;;
    *) fail "Help opened $opened, not $expected" ;;
esac
echo "installed program: modules found, logged on, desktop entry valid, Help opens $opened"
