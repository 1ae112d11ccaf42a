#!/usr/bin/env bash
# What a player or packager sees when something is wrong, each on stderr in a
# line that says what: no display (status 1), an unknown option (pointing to
# --help, which lists every option), a binary file given to --replay (no raw
# bytes echoed), and a picture, sound or level file that does not load (named,
# and the game goes on). Usage: faults.sh BUILD_DIR
set -u
build=${1:?usage: faults.sh BUILD_DIR}
game="$build/quillomere"
sim="$build/quillomere-sim"
[ -x "$game" ] && [ -x "$sim" ] || { echo "FAIL: the game or the runner is not built"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/err" ] && { echo "--- stderr"; cat -v "$work/err"; }
  exit 1
}
lines() { wc -l <"$work/err"; }

# No display: one line, status 1, whatever else would have been said.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  timeout 20 "$game" >/dev/null 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "without a display the game ended with status $status, not 1"
[ "$(lines)" -eq 1 ] && grep -q "no display" "$work/err" || fail "not one line saying there is no display"
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:99999 SDL_AUDIODRIVER=dummy \
  timeout 20 "$game" >/dev/null 2>"$work/err"
status=$?
[ "$status" -eq 1 ] && [ "$(lines)" -eq 1 ] && grep -q "no display" "$work/err" ||
  fail "with an unreachable DISPLAY: status $status"
echo "PASS: without a display, one line and status 1"

# Options: every one in --help; an unknown one points there.
for prog in "$game" "$sim"; do
  "$prog" --help >"$work/help" || fail "$prog --help failed"
  "$prog" --no-such-option 2>"$work/err" >/dev/null && fail "$prog took an unknown option"
  [ "$(lines)" -eq 1 ] && grep -q -- "--help" "$work/err" || fail "$prog: no pointer to --help"
done
for o in --record --replay --help; do grep -q -- "$o" <("$game" --help) || fail "--help lacks $o"; done
echo "PASS: --help lists the options and an unknown one points to it"

# A binary file as a recording: the message shows escapes, never the bytes.
head -c 4096 /dev/urandom >"$work/binary"
"$game" --replay "$work/binary" 2>"$work/err" >/dev/null && fail "a binary replay was accepted"
LC_ALL=C grep -q '[^[:print:]]' "$work/err" && fail "raw bytes echoed from a binary --replay"
grep -q "binary" "$work/err" || fail "the message does not name the file"
"$sim" --input "$work/binary" 2>"$work/err" >/dev/null && fail "a binary input script was accepted"
LC_ALL=C grep -q '[^[:print:]]' "$work/err" && fail "raw bytes echoed from a binary --input"
echo "PASS: a binary script's text is shown escaped"

# Missing files: each named once, and the runner plays on to the end.
mkdir -p "$work/data"
cp -r "$build/data/csv" "$build/data/gazo" "$build/data/oto" "$work/data/"
rm "$work/data/gazo/小物.png" "$work/data/oto/se/janp.wav" "$work/data/csv/title.csv"
"$sim" --data "$work/data" --frames 30 --no-draw 2>"$work/err" >/dev/null || fail "the runner stopped"
for f in gazo/小物.png oto/se/janp.wav csv/title.csv; do
  [ "$(grep -c "$f" "$work/err")" -eq 1 ] || fail "$f is not named in exactly one line"
done
echo "PASS: a picture, a sound and a level file that fail to load are each named once"
