#!/usr/bin/env bash
# The opening story scene from the title: its first line on the scene's 120th
# update, confirm presses through every step into the stage, and the skip.
# Usage: story_opening.sh BUILD_DIR
set -u
build=${1:?usage: story_opening.sh BUILD_DIR}
cd "$(dirname "$0")" && exec python3 - "$build" <<'PY'
from story_lib import *

require_sim()
# Start from the title with a confirm press; find the frame that loads row 2.
title_presses = "60 Z\n90 Z\n"
t = run("title", 400, title_presses)
unload = first_frame(t, lambda s: s["sceneNo"] == 2 and s["mainState"] == 0)
if check(unload is not None, "the title never led to the opening (row 2)"):
    load = unload + 1
    first_update = load + 1
    # The line step hands over to its wait in the same update: step 0 -> 2.
    made = first_frame(t, lambda s: s["sceneNo"] == 2 and s["storyStep"] == 2, first_update)
    check(made == first_update + 119,
          f"first line on update {None if made is None else made - first_update + 1}, not 120")

    # Read every line: the steps in order, then the stage.
    start = first_update + 119
    t = run("opening", 3000, title_presses + reader_input(start + 1, 3000))
    want = [0, 2, 4, 6, 7, 9, 11, 13, 14, 16, 18, 20, 22, 23]
    check(steps_seen(t, 2) == want, f"opening steps {steps_seen(t, 2)}")
    stage = first_frame(t, lambda s: s["sceneNo"] == 1)
    check(stage is not None, "reading the opening through never reached the stage")
    phone = [s["frame"] for s in t if 72 in s["se"]]
    check(len(phone) == 1, f"the phone rang in frames {phone}")
    no_glyph_misses(t, "opening")

    # The jump button during the first line: one fade to the stage, music stopped.
    t = run("skip", 400, title_presses + f"{start + 20} X\n{start + 40} X\n")
    stage = first_frame(t, lambda s: s["sceneNo"] == 1)
    check(stage is not None and stage - (start + 20) <= 52,
          f"the skip reached the stage at frame {stage}, pressed at {start + 20}")
    after = t[start + 20 - 1]
    check(not after["music"][1] if isinstance(after["music"], list) else True,
          "the music still plays after the skip")
    check(max(s["storyStep"] for s in t if s["sceneNo"] == 2) <= 2,
          "the script went on past its first line")
finish()
PY
