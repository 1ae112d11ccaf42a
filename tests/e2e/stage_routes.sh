#!/usr/bin/env bash
# The stage's routes, one per door plus one that defeats 25 hazards, replayed on
# the real stage up to the result; and the pursuer's threat to a player who stands
# still or only walks. Usage: stage_routes.sh BUILD_DIR
set -u
build=${1:?usage: stage_routes.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$build/quillomere-sim" ] || { echo "FAIL: $build/quillomere-sim is not built"; exit 1; }
exec python3 "$here/stage_routes.py" "$build"
