"""Helpers for the story-scene end-to-end scripts: input scripts, runs, traces."""
import json
import os
import subprocess
import sys
import tempfile

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
SIM = os.path.join(BUILD, "quillomere-sim")
WORK = tempfile.mkdtemp(prefix="qm-story-")
failures = []


def fail(msg):
    failures.append(msg)
    print("FAIL:", msg)


def check(cond, msg):
    if not cond:
        fail(msg)
    return cond


def reader_input(first, last, extra=()):
    """Fast-forward held from `first` to `last`, confirm pressed on every other
    frame (a fresh press each time), plus (frame, key) one-frame presses."""
    lines = [f"{first}-{last} DOWN"]
    lines += [f"{f} Z" for f in range(first, last + 1, 2)]
    lines += [f"{f} {key}" for f, key in extra]
    return "\n".join(lines) + "\n"


def run(name, frames, input_text, scene=None, shots=()):
    """Runs the sim and returns its trace as a list of dicts (index = frame - 1)."""
    inp = os.path.join(WORK, name + ".txt")
    trace = os.path.join(WORK, name + ".jsonl")
    with open(inp, "w") as f:
        f.write(input_text)
    cmd = [SIM, "--frames", str(frames), "--input", inp, "--trace", trace]
    if scene is not None:
        cmd += ["--scene", str(scene)]
    for frame, path in shots:
        cmd += ["--shot", f"{frame}:{path}"]
    res = subprocess.run(cmd, capture_output=True, text=True)
    if res.returncode != 0:
        fail(f"{name}: sim exited {res.returncode}: {res.stderr.strip()}")
        return []
    with open(trace, encoding="utf-8") as f:
        return [json.loads(line) for line in f]


def first_frame(trace, pred, start=1):
    for t in trace[start - 1:]:
        if pred(t):
            return t["frame"]
    return None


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
