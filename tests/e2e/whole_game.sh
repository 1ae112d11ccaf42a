#!/usr/bin/env bash
# The whole game in one run from a fresh save folder: title, opening, the stage by
# the door-4 route, its story, the true ending, the result, the title with the
# best score. Usage: whole_game.sh BUILD_DIR
set -u
build=${1:?usage: whole_game.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$build/quillomere-sim" ] || { echo "FAIL: $build/quillomere-sim is not built"; exit 1; }
exec python3 "$here/whole_game.py" "$build"
