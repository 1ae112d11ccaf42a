#!/usr/bin/env python3
"""Finds how to cross a gap on a swinging lift from a found route: the route's
keys up to FRAME, then stop and wait, walk to the gap's edge and jump on, ride
to the far swing and jump off onto the far deck. Every wait from 0 up is tried;
the one that lands first (with the pursuer's lead on landing within the bounds)
is written as input-script lines from FRAME on, to be spliced into the route
and searched on from with `bot.py --prefix`. The route bot's search only mends
failures and never waits for a lift on its own.

Usage: lift_wait.py BUILD ROUTE FRAME EDGE FAR FAR_TOP NEAR_TOP OUT
           [--lead-min PX] [--lead-max PX] [--wait-max FRAMES]
  EDGE      the column (fractional) where the jump onto the lift starts
  FAR       the far deck's first column; FAR_TOP, NEAR_TOP: the decks' top y
  OUT       the route's keys up to FRAME and the crossing's after it (ranges merged)
"""
import argparse
import os
import sys

from bot import merged_script, script_keys
from steer import Steer

T = {
    "cell": 32,
    "half_h": 33,
    "jump": 23,  # frames a jump is held
    "wait_step": 3,
    "frames": 700,  # a crossing longer than this fails
    "fall": 40,  # feet this far under the near deck: fallen
    "landed": 40,  # past the far deck's edge by this much: landed
    "ride_min": 5,  # frames on the lift before the far swing is looked for
}


def cross(sim, start, wait, a):
    """Plays one crossing from the kept frame; returns (outcome, keys, last trace, frames on lift)."""
    keys, phase, held, ridden, last_lx, t = [], 0, 0, 0, None, start
    for _ in range(T["frames"]):
        p = t["player"]
        lifts = [o for o in t["objs"] if o[0] == "lift"]
        lx = min(lifts, key=lambda o: abs(o[1] - p["x"]))[1] if lifts else None
        if phase == 0:
            k = "" if len(keys) < wait else "RIGHT"
            if len(keys) >= wait and p["x"] >= a.edge * T["cell"]:
                phase, held = 1, T["jump"]
        if phase == 1:  # jump on, then ride until the lift turns back
            held -= 1
            k = "RIGHT X" if held > 0 else ""
            if p["onLift"]:
                ridden += 1
                if last_lx is not None and lx <= last_lx and ridden > T["ride_min"]:
                    phase, held = 2, T["jump"]
        if phase == 2:
            held -= 1
            k = "RIGHT X" if held > 0 else "RIGHT"
        last_lx = lx
        keys.append(k)
        t = sim.step(k)
        p = t["player"]
        feet = p["y"] + T["half_h"]
        if t["life"] < t["lifeMax"] or t["stagePhase"] != 0:
            return "hurt", keys, t, ridden
        if p["vy"] == 0 and not p["onLift"] and feet > max(a.far_top, a.near_top) + T["fall"]:
            return "fell", keys, t, ridden
        if p["vy"] == 0 and p["x"] > a.far * T["cell"] + T["landed"] and abs(feet - a.far_top) < 2:
            return "landed", keys, t, ridden
    return "time", keys, t, ridden


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("build")
    ap.add_argument("route")
    ap.add_argument("frame", type=int)
    ap.add_argument("edge", type=float)
    ap.add_argument("far", type=int)
    ap.add_argument("far_top", type=int)
    ap.add_argument("near_top", type=int)
    ap.add_argument("out")
    ap.add_argument("--lead-min", type=float, default=-1e9)
    ap.add_argument("--lead-max", type=float, default=1e9)
    ap.add_argument("--wait-max", type=int, default=300)
    a = ap.parse_args()
    sim = Steer(a.build, ["--scene", "1", "--frames", "20000", "--trace-objects", "--no-draw"])
    prefix = script_keys(a.route, 1, a.frame)
    for k in prefix:
        start = sim.step(k)
    sim.send("fork")
    best = None
    for wait in range(0, a.wait_max, T["wait_step"]):
        sim.send("exit")
        sim.send("fork")
        outcome, keys, t, ridden = cross(sim, start, wait, a)
        if outcome != "landed":
            continue
        kaede = [o for o in t["objs"] if o[0] == "kaede"]
        lead = t["player"]["x"] - kaede[0][1] if kaede else float("inf")
        end = a.frame + len(keys)
        print("wait %d: lands at frame %d after %d frames on the lift, her lead %.0f"
              % (wait, end, ridden, lead))
        if a.lead_min <= lead <= a.lead_max and (best is None or end < best[0]):
            best = (end, keys)
    if best is None:
        print("no crossing lands", file=sys.stderr)
        sys.exit(1)
    with open(a.out, "w") as f:
        f.write("# %s up to frame %d, then the lift crossed by tools/routes/lift_wait.py\n"
                % (os.path.basename(a.route), a.frame))
        f.write(merged_script(prefix + best[1]))
    print("lands at frame %d: %s" % (best[0], a.out))


if __name__ == "__main__":
    main()
