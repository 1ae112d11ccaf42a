"""Helpers for the story-scene end-to-end scripts: input scripts, runs, traces."""
import os
import sys
import tempfile

from sim_lib import BUILD, SIM, check, fail, failures, first_frame, run_sim  # noqa: F401

WORK = tempfile.mkdtemp(prefix="qm-story-")


def reader_input(first, last, extra=()):
    """Fast-forward held from `first` to `last`, confirm pressed on every other
    frame (a fresh press each time), plus (frame, key) one-frame presses."""
    lines = [f"{first}-{last} DOWN"]
    lines += [f"{f} Z" for f in range(first, last + 1, 2)]
    lines += [f"{f} {key}" for f, key in extra]
    return "\n".join(lines) + "\n"


def run(name, frames, input_text, scene=None, shots=(), lang=None):
    """Runs the sim and returns its trace as a list of dicts (index = frame - 1)."""
    args = ["--frames", str(frames)]
    if lang:
        args += ["--lang", lang]
    if scene is not None:
        args += ["--scene", str(scene)]
    for frame, path in shots:
        args += ["--shot", f"{frame}:{path}"]
    return run_sim(WORK, name, args, input_text)


def steps_seen(trace, scene):
    """The distinct storyStep values at the end of the frames of `scene`, in order."""
    out = []
    for t in trace:
        if t["sceneNo"] == scene and t["mainState"] == 1 and (not out or out[-1] != t["storyStep"]):
            out.append(t["storyStep"])
    return out


def no_glyph_misses(trace, name):
    bad = [t["frame"] for t in trace if t["glyphMisses"]]
    check(not bad, f"{name}: glyph misses in frames {bad[:5]}")
    logs = [line for t in trace for line in t["log"] if "CheckPad" in line]
    check(not logs, f"{name}: {logs[:1]}")


def finish():
    sys.exit(1 if failures else 0)


def require_sim():
    if not os.access(SIM, os.X_OK):
        print(f"FAIL: {SIM} is not built")
        sys.exit(1)
