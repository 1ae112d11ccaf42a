#!/usr/bin/env bash
# Hazards, the pursuer and the goal doors on small fixture levels, checked on the
# headless runner's trace.
exec python3 "$(dirname "$0")/hazards_stage.py" "${1:?usage: hazards_stage.sh BUILD_DIR}"
