#!/usr/bin/env bash
# The whole game in English (title, key configuration, opening, the stage by the
# door-4 route with a pause, its story, the true ending, the result, back to the
# title; then a run caught for the game over and the continue menu) with no
# glyph missed, a picture of every screen kept in BUILD_DIR/screens/en to look at.
# Usage: whole_game_en.sh BUILD_DIR
set -u
build=${1:?usage: whole_game_en.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$build/quillomere-sim" ] || { echo "FAIL: $build/quillomere-sim is not built"; exit 1; }
out="$build/screens/en"
rm -rf "$out"
exec python3 "$here/screens_tour.py" "$build" "$out" en
