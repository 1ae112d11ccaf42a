"""What every end-to-end script of the runner shares: where the runner is, the
failure list, and one run of it from an input script to its trace."""
import json
import os
import subprocess
import sys

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
SIM = os.path.join(BUILD, "quillomere-sim")
failures = []


def fail(msg):
    failures.append(msg)
    print("FAIL:", msg)


def check(cond, msg):
    if not cond:
        fail(msg)
    return cond


def run_sim(work, name, args, input_text):
    """Runs the runner with `args` on `input_text` (written beside the trace in
    `work`) and returns its trace as a list of dicts (index = frame - 1); [] and a
    failure when it exits non-zero."""
    inp = os.path.join(work, name + ".txt")
    with open(inp, "w") as f:
        f.write(input_text)
    trace = os.path.join(work, name + ".jsonl")
    cmd = [SIM, "--input", inp, "--trace", trace] + list(args)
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
