"""Helpers for stage end-to-end scripts: small ASCII-art levels, runs, traces.

A fixture level is a text file drawn in characters, one map cell each, placed at
the top-left corner of the stage map (every other cell is empty):

    # a comment
    legend P=kikuo m=mogura2
    ........
    .P......
    ########

Built-in cells: "." empty, "#" ground top, "%" ground fill, "=" one-way platform,
"~" wading cell, "^" damage cell, "/" and "\\" 45-degree slopes. Legend letters
name level words; the word's cell is empty underneath (word:-1), or word:VALUE
with a built-in cell after a colon in the legend (m=mogura:#).
"""
import os
import sys
import tempfile

from sim_lib import BUILD, SIM, check, fail, failures, first_frame, run_sim  # noqa: F401

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.join(os.path.dirname(HERE), "levels")
WORK = tempfile.mkdtemp(prefix="qm-stage-")
STAGE_COLUMNS = 1152
CELL = 32

CELLS = {".": "-1", "#": "1", "%": "4", "=": "721", "~": "450", "^": "481", "/": "900",
         "\\": "960"}


def near(a, b, eps=1e-6):
    return a is not None and b is not None and abs(a - b) <= eps


def level_csv(art_path):
    """The level file for an ASCII-art fixture, rows padded to the stage width."""
    legend, rows = {}, []
    with open(art_path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("# "):
                continue
            if line.startswith("legend "):
                for item in line.split()[1:]:
                    key, word = item.split("=", 1)
                    legend[key] = word
                continue
            if line.strip() == "" and not rows:
                continue
            rows.append(line)
    out = []
    for row in rows:
        cells = []
        for ch in row:
            if ch in legend:
                word, _, under = legend[ch].partition(":")
                cells.append(f"{word}:{CELLS.get(under, '-1') if under else '-1'}")
            else:
                cells.append(CELLS.get(ch, "-1"))
        cells += ["-1"] * (STAGE_COLUMNS - len(cells))
        out.append(",".join(cells))
    return "\n".join(out) + "\n"


def run(name, level, input_text, frames, shots=(), objects=False, extra=()):
    """Runs the stage scene on the fixture `level` (a file name under tests/levels)
    and returns the trace as a list of dicts (index = frame - 1)."""
    csv = os.path.join(WORK, name + ".csv")
    with open(csv, "w") as f:
        f.write(level_csv(os.path.join(LEVELS, level)))
    args = ["--scene", "1", "--level", f"1={csv}", "--frames", str(frames)]
    if objects:
        args.append("--trace-objects")
    for frame, path in shots:
        args += ["--shot", f"{frame}:{path}"]
    return run_sim(WORK, name, args + list(extra), input_text)


def finish(title):
    if failures:
        print(f"{len(failures)} failure(s)")
        sys.exit(1)
    print("PASS:", title)
