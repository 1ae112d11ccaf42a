#!/usr/bin/env bash
# The map-rules checker and the pacing measurements on small fixtures whose
# answers are known. Usage: stage_tools.sh [BUILD_DIR] (nothing is run from it)
exec python3 "$(dirname "$0")/stage_tools_check.py"
