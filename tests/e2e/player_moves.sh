#!/usr/bin/env bash
# The player on small fixture levels, checked on the headless runner's trace.
exec python3 "$(dirname "$0")/player_moves.py" "${1:?usage: player_moves.sh BUILD_DIR}"
