#!/usr/bin/env bash
# The stage's design targets measured on its routes with tools/routes/pacing.py:
# the pursuer seen at the start and in the street and by the river on the door-4
# route, her lead under two screens in every zone, and door 4 worth more than door 2;
# door 2's route over the upper ways of the park and the street, riding their lifts.
# Usage: stage_design.sh BUILD_DIR
set -u
build=${1:?usage: stage_design.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$build/quillomere-sim" ] || { echo "FAIL: $build/quillomere-sim is not built"; exit 1; }
exec python3 "$here/stage_design.py" "$build"
