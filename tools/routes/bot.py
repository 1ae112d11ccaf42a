#!/usr/bin/env python3
"""Finds a route through the stage to a chosen door and writes it as an input
script of the runner (ranges merged), to be replayed with `--scene 1`.

The bot drives `quillomere-sim --scene 1 --steer` frame by frame. A simple
controller dashes right, jumps walls and ledges ahead and presses UP in the
door. Where a run fails (hurt, caught, fallen, stuck), the search tries
changes a little earlier (a jump of some height, a slide, a dive kick, a
pause), replaying from the start, and keeps the first that gets further.
The game is deterministic, so the script found replays exactly.

Usage: bot.py BUILD_DIR DOOR OUT.txt [--defeat N] [--hurt-ok] [--max-frames N]
  --defeat N   also stomp and slide hazards: a change counts as better when it
               defeats more of them, and the door only counts with N defeated
  --hurt-ok    damage is allowed (being caught or falling never is)
  --resume LOG take up a search where an earlier one stopped: the changes its
               log (stderr) reports are played again before searching on
  --pace PX    with --defeat, the speed in px a frame a change that takes a
               missed hazard must keep (default 4.5; lower trades lead for defeats)
  --climb A[-B] from column A (to column B), jump up to a one-way deck in reach
               ahead, and from a deck to any higher floor (the side ways:
               awnings, decks, the embankment)
  --upper A-B  from column A to column B, standing on the main floor is a failure:
               the route keeps to an upper way there (wait for its lift)
  --window N   how many frames before a failure changes are tried (default 72);
               a longer one gets out of a hold-up that began earlier
  --prefix SCRIPT:FRAME  play an input script's keys up to FRAME before the
               controller takes over (search on from where a found route still holds)
  --until COL  end the route once the player reaches column COL (one step of a
               route found in steps: the next goes on from it with --prefix)
  --walk       no search: walk (never dash) and jump until caught, and write
               that run (the pursuer's threat to a walker is tested with it)
"""
import argparse
import copy
import os
import sys

from pacing import main_floor  # noqa: F401 (also the stage tools' check's)
from steer import Steer

T = {  # the bot's figures, in map pixels and frames
    "cell": 32,
    "cols": 1152,
    "rows": 40,
    "go": 121,  # first frame after the countdown
    "half_w": 10,
    "half_h": 33,
    "wall_look": 14,  # a wall this close ahead (plus the speed) is jumped
    "gap_look": 10,  # so is a drop of more than three rows this close ahead
    "door_reach": 26,  # UP is pressed within this of a door's centre
    "stuck_frames": 240,  # no progress in this long is a failure
    "past_failure": 96,  # a change must get this much past the failure
    "window": 72,  # how far before a failure changes are tried
    "step": 3,  # every how many frames in that window
    "ahead": 150,  # frames a change is played past the failure to be judged
    "keep_every": 30,  # frames between kept frames (checkpoints)
    "some_progress": 16,  # failing that, the change that gets furthest, if this much
    "hazard_look": 40,  # a hazard this close ahead (plus 12 frames of speed) is jumped
    "hazard_rise": 60,  # ... when no higher than this above the player's centre (higher ones pass over)
    "dive_near": 20,  # with --defeat, a dive kick aims at a hazard this far ahead ...
    "dive_far": 170,
    "dive_below": 200,  # ... and at most this far below the player's centre
    "miss_near": 40,  # with --defeat, a hazard this far behind the player, alive, ...
    "miss_far": 120,  # ... (and no further) is a miss the search tries to mend
    "miss_above": 100,  # ... and within these heights of its centre (a shelf's peels count)
    "miss_below": 60,
    "miss_grid": 96,  # a hazard given up on is known by its name and place on this grid
    "defeat_pace": 4.5,  # px a frame a change that takes a missed hazard must keep up
    "slide_look": 70,  # with --defeat, a hazard on the ground this close ahead is slid into
    "climb_cols": 4,  # with --climb, a higher floor this many columns ahead ...
    "climb_rows": 4,  # ... and up to this many rows above the feet is jumped to
    "floor_slack": 8,  # with --upper, feet this close over the main floor stand on it
}
WADING = {450, 454}
DEFEATABLE = {"banana", "hato", "maruta", "sakana", "sakka", "ueki"}
HAZARDS = {"banana", "ctekyu", "hato", "ktekyu", "maruta", "mogura", "sakana", "sakka", "syoka",
           "ueki"}
# Changes the search tries, each a list of (frames, keys) played from its frame on.
CHANGES = [
    ("jump", [(23, "RIGHT X")]),
    ("hop", [(8, "RIGHT X")]),
    ("slide", [(1, "RIGHT Z")]),
    ("crouch-slide", [(2, "DOWN"), (1, "DOWN Z")]),
    ("dive", [(1, "RIGHT DOWN Z")]),
    ("wait", [(20, "")]),
    ("back", [(12, "LEFT")]),
    ("jump-dive", [(10, "RIGHT X"), (1, "RIGHT DOWN Z")]),
    ("long-wait", [(50, "")]),
]


def solid(v):
    return 0 <= v <= 539 or v == -999


def slope(v):
    return 900 <= v <= 905 or 960 <= v <= 965 or 1020 <= v <= 1025 or 1080 <= v <= 1085


def floor_like(v):
    return solid(v) or slope(v) or 720 <= v <= 779


def load_map(path):
    cells, words = [], {}
    text = open(path, encoding="utf-8").read().replace("\n", ",").split(",")
    text = [c for c in text if c != ""]
    for i, c in enumerate(text[: T["cols"] * T["rows"]]):
        if ":" in c:
            w, v = c.split(":", 1)
            words.setdefault(w, []).append((i % T["cols"], i // T["cols"]))
            c = v
        cells.append(int(c))
    grid = [cells[r * T["cols"]:(r + 1) * T["cols"]] for r in range(T["rows"])]
    return grid, words


def stage_sim(build, frames):
    return Steer(build, ["--scene", "1", "--frames", str(frames), "--trace-objects", "--no-draw"])


class Controller:
    """Dash right; jump walls and drops ahead; UP in the door."""

    def __init__(self, grid, door, dash=True, defeat_target=0, climb=None):
        self.grid, self.door, self.dash, self.climb_up = grid, door, dash, climb
        self.defeat_target = defeat_target  # hazards are hunted until this many are defeated
        self.crouch = 0  # frames of a crouch-slide pressed so far (DOWN, then DOWN Z)
        self.climb_dir, self.kicked, self.x_held = 1, False, False
        self.jump_left = 0
        self.tap = 0
        self.up_toggle = False
        self.shaft = self.find_shaft()

    def find_shaft(self):
        """For a door on a roof: the x to jump from, between the roof's wall and
        the wall left of it, and the roof's height; None for a door on the ground."""
        dx, dy = self.door
        c, r = int(dx // T["cell"]), int(dy // T["cell"]) + 1
        if not solid(self.cell(c, r)) or r >= 33:
            return None
        while solid(self.cell(c - 1, r)):
            c -= 1
        return ((c - 1.5) * T["cell"], r * T["cell"])

    def climb(self, t, p):
        """Wall kicks up the shaft beside the roof: jump at the roof's wall, and
        each time a wall is touched in the air, a fresh jump press toward it."""
        jx, roof = self.shaft
        grounded = p["vy"] == 0
        over_roof = p["x"] + T["half_w"] > jx + 1.5 * T["cell"]
        if p["y"] + T["half_h"] <= roof + 1 and (over_roof or grounded):
            return "RIGHT"
        if grounded:
            self.kicked = False
            if p["x"] < jx - 6:
                return "RIGHT" if p["x"] < jx - 40 or p["vx"] < 2 else ""
            if p["x"] > jx + 6:
                return "LEFT"
            self.climb_dir = 1
            self.jump_left = 22
            self.x_held = True
            return "X"
        if p["wallKickState"] != 0:
            if not self.kicked:  # pushed off: the next wall is the other one
                self.kicked = True
                self.climb_dir = -self.climb_dir
            self.x_held = True
            return ("RIGHT" if self.climb_dir > 0 else "LEFT") + " X"
        self.kicked = False
        d = "RIGHT" if self.climb_dir > 0 else "LEFT"
        side = p["x"] + self.climb_dir * (T["half_w"] + 2)
        touching = solid(self.cell(int(side // T["cell"]), int(p["y"] // T["cell"])))
        if touching:
            self.jump_left = 0
            self.x_held = not self.x_held  # release, then press afresh
            return d + " X" if self.x_held else d
        if self.jump_left > 0:
            self.jump_left -= 1
            self.x_held = True
            return d + " X"
        self.x_held = False
        return d

    def cell(self, c, r):
        if 0 <= c < T["cols"] and 0 <= r < T["rows"]:
            return self.grid[r][c]
        return -1

    def wall_ahead(self, p):
        ahead = p["x"] + T["half_w"] + T["wall_look"] + abs(p["vx"])
        c = int(ahead // T["cell"])
        top = int((p["y"] - T["half_h"]) // T["cell"])
        feet = int((p["y"] + T["half_h"] - 1) // T["cell"])
        return any(solid(self.cell(c, r)) for r in range(top, feet + 1))

    def drop_ahead(self, p):
        c = int((p["x"] + T["half_w"] + T["gap_look"] + abs(p["vx"])) // T["cell"])
        feet = int((p["y"] + T["half_h"] + 1) // T["cell"])
        below = [self.cell(c, r) for r in range(feet, feet + 4)]
        return not any(floor_like(v) for v in below) or 480 <= below[0] <= 486

    def water_ahead(self, p):
        """Wading water just ahead at the feet: jump it (or onto the bridge over it)
        rather than wade at a third of the speed."""
        c = int((p["x"] + T["half_w"] + T["gap_look"] + 2 * abs(p["vx"])) // T["cell"])
        feet = int((p["y"] + T["half_h"] + 1) // T["cell"])
        return any(self.cell(c, r) in WADING for r in range(feet, feet + 2))

    def higher_floor_ahead(self, p):
        """A one-way deck (or, from a deck, any floor) one to four rows higher, a
        few columns ahead, with room to stand on it."""
        c = int((p["x"] + T["half_w"]) // T["cell"])
        feet = int((p["y"] + T["half_h"] + 1) // T["cell"])
        on_deck = 720 <= self.cell(int(p["x"] // T["cell"]), feet) <= 779
        for dc in range(1, T["climb_cols"] + 1):
            for r in range(feet - T["climb_rows"], feet):
                v = self.cell(c + dc, r)
                if (720 <= v <= 779 or on_deck and floor_like(v)) and not any(
                        solid(self.cell(c + dc, r - k)) for k in (1, 2)):
                    return True
        return False

    def hazard_ahead(self, t, p):
        reach = T["hazard_look"] + 12 * abs(p["vx"])
        for name, x, y, life in t.get("objs", []):
            if name in HAZARDS and life == 1 and 0 < x - p["x"] < reach and \
                    -T["hazard_rise"] < y - p["y"] < 2 * T["half_h"]:
                return True
        return False

    def slide_target(self, t, p):
        reach = T["slide_look"] + 4 * abs(p["vx"])
        for name, x, y, life in t.get("objs", []):
            if name in DEFEATABLE and life == 1 and 0 < x - p["x"] < reach and \
                    abs(y - p["y"]) < 40:
                return True
        return False

    def dive_target(self, t, p):
        """In the air: a hazard that can be struck ahead and below, in a dive's reach."""
        for name, x, y, life in t.get("objs", []):
            if name in DEFEATABLE and life == 1 and T["dive_near"] < x - p["x"] < T["dive_far"] and \
                    0 < y - p["y"] < T["dive_below"]:
                return True
        return False

    def keys(self, t):
        p = t["player"]
        if p is None or t["stagePhase"] != 0:
            return ""
        dx, dy = self.door
        if abs(p["x"] - dx) < T["door_reach"] and abs(p["y"] - dy) < 48:
            self.up_toggle = not self.up_toggle
            return "UP" if self.up_toggle else ""
        if self.shaft and p["x"] > self.shaft[0] - 8 * T["cell"]:
            return self.climb(t, p)
        keys = ["RIGHT"]
        grounded = p["vy"] == 0
        hunting = t["destroyCount"] < self.defeat_target
        if hunting and grounded and p["slideState"] == 0 and self.jump_left == 0 and \
                self.slide_target(t, p):
            if p["rightDash"] == 100:
                return "RIGHT Z"  # a slide out of the dash keeps most of the speed
            self.crouch += 1
            return "DOWN" if self.crouch % 2 else "DOWN Z"
        if hunting and not grounded and p["diveState"] == 0 and p["vy"] > -2 and \
                self.dive_target(t, p):
            self.jump_left = 0
            return "RIGHT DOWN Z"
        if self.jump_left > 0:
            self.jump_left -= 1
            keys.append("X")
        elif grounded and (self.wall_ahead(p) or self.drop_ahead(p) or self.hazard_ahead(t, p) or
                           (p["wading"] == 0 and self.water_ahead(p)) or
                           (self.climb_up is not None and
                            self.climb_up[0] * T["cell"] < p["x"] < self.climb_up[1] * T["cell"] and
                            self.higher_floor_ahead(p))):
            self.jump_left = 22
            keys.append("X")
        # Keep dashing: let go of RIGHT for one frame to tap it again.
        if self.dash and p["rightDash"] != 100 and p["slideState"] == 0 and grounded and "X" not in keys:
            self.tap += 1
            if self.tap % 4 == 1:
                keys.remove("RIGHT")
        return " ".join(keys)


class Route:
    """The search. The live sim process is always a child of the last kept
    frame (a checkpoint), so a change is tried from there without replaying."""

    def __init__(self, args, grid, words):
        self.args, self.grid = args, grid
        c, r = words["goal%d" % args.door][0]
        self.door = (c * T["cell"] + 16, r * T["cell"] + 16)
        self.hints = {}  # frame -> list of keys overriding the controller
        self.skipped, self.missed = set(), None  # with --defeat: hazards given up on
        self.prefix_end = 0  # the last frame of a --prefix script
        self.runs = 0
        self.floor = main_floor(grid)
        self.sim = stage_sim(args.build, args.max_frames + 10)
        ctl = Controller(grid, self.door, not args.walk, args.defeat, args.climb)
        # state: frame, controller, pending keys, last trace, best x and its frame
        self.state = {"frame": 0, "ctl": ctl, "pending": [], "t": None, "best_x": 0.0,
                      "best_at": 1}
        self.keys = []
        self.stack = []
        self.keep()

    def keep(self):
        self.stack.append(copy.deepcopy(self.state))
        self.sim.send("fork")

    def back_to(self, frame):
        """Returns to the latest kept frame not after `frame`, and keeps it again."""
        self.sim.send("exit")
        while self.stack[-1]["frame"] > frame:
            self.stack.pop()
            self.sim.send("exit")
        self.state = copy.deepcopy(self.stack[-1])
        del self.keys[self.state["frame"]:]
        self.sim.send("fork")

    def fail_of(self, t):
        """Why this frame fails the route, or None."""
        p = t["player"]
        if t["stagePhase"] == 2 or p is None or p["lifeState"] != 1 and t["sceneNo"] == 1:
            return "dead"
        if not self.args.hurt_ok and t["life"] < t["lifeMax"]:
            return "hurt"
        if self.args.upper and p["vy"] == 0 and not p["onLift"]:
            a, b = self.args.upper
            c = int(p["x"] // T["cell"])
            if a <= c <= b and self.floor[c] is not None and \
                    p["y"] + T["half_h"] >= self.floor[c] - T["floor_slack"]:
                return "down"
        if self.args.defeat and t["destroyCount"] < self.args.defeat and \
                t["frame"] > self.prefix_end:
            # A hazard that could be struck, just left behind alive: try to take it
            # (not inside a prefix, which is played as it is).
            for name, x, y, life in t.get("objs", []):
                key = (name, int(x // T["miss_grid"]))
                if name in DEFEATABLE and life == 1 and key not in self.skipped and \
                        -T["miss_far"] < x - p["x"] < -T["miss_near"] and \
                        -T["miss_above"] < y - p["y"] < T["miss_below"]:
                    self.missed = key
                    return "missed"
        return None

    def play(self, until, keep_every=0):
        """Plays on from the current state; returns (outcome, frame, best_x, defeated)."""
        self.runs += 1
        st = self.state
        ctl = st["ctl"]
        while st["frame"] < until:
            frame = st["frame"] + 1
            if frame in self.hints:
                st["pending"] = list(self.hints[frame])
            t = st["t"]
            if t is None or frame < T["go"]:
                k = ""
            elif st["pending"]:
                k = st["pending"].pop(0)
                ctl.keys(t)  # keep its state moving
            else:
                k = ctl.keys(t)
            self.keys.append(k)
            t = self.sim.step(k)
            st["frame"], st["t"] = frame, t
            if t is None:
                return "ended", frame, st["best_x"], 0
            if t["exitBit"] and t["exitBit"] != 1 << (self.args.door - 1):
                return "other door", frame, st["best_x"], t["destroyCount"]
            if t["exitBit"]:
                ok = t["destroyCount"] >= self.args.defeat
                return ("door" if ok else "few"), frame, st["best_x"], t["destroyCount"]
            why = self.fail_of(t) if frame >= T["go"] else None
            if why:
                return why, frame, st["best_x"], t["destroyCount"]
            x = t["player"]["x"]
            if self.args.until and x >= self.args.until * T["cell"] and \
                    (not self.args.upper or t["player"]["vy"] == 0):
                return "door", frame, x, t["destroyCount"]  # a step of a chain ends here
            if frame <= self.prefix_end:  # a prefix may wait (for a lift): not stuck
                st["best_at"] = frame
            if x > st["best_x"] + 1:
                st["best_x"], st["best_at"] = x, frame
            elif frame - st["best_at"] > T["stuck_frames"]:
                return "stuck", frame, st["best_x"], t["destroyCount"]
            if keep_every and frame % keep_every == 0:
                self.keep()
        return "time", until, st["best_x"], st["t"]["destroyCount"]

    def search(self):
        limit = self.args.max_frames
        res = self.play(limit, T["keep_every"])
        while res[0] not in ("door", "time", "ended"):
            outcome, frame, best_x, destroyed = res
            print("%s at frame %d, x %.0f, %d defeated" % res, file=sys.stderr)
            found, best_trial = None, None
            for back in range(T["step"], self.args.window + 1, T["step"]):
                at = frame - back
                if at < T["go"] or at in self.hints:
                    continue
                for name, seq in CHANGES:
                    self.hints[at] = [k for n, k in seq for _ in range(n)]
                    self.back_to(at - 1)
                    trial = self.play(min(limit, frame + T["ahead"]))
                    keeps_pace = trial[2] >= best_x + (trial[1] - frame) * self.args.pace
                    if outcome == "missed":  # a defeat is only worth it at the chase's pace
                        better = trial[3] > destroyed and trial[1] > frame and keeps_pace
                    else:
                        better = trial[0] == "door" or trial[2] > best_x + T["past_failure"] or \
                            (self.args.defeat and trial[3] > destroyed and trial[1] > frame)
                    if better:
                        found = (at, name)
                        break
                    if trial[1] > frame and (best_trial is None or trial[2] > best_trial[1]):
                        best_trial = (trial[1], trial[2], at, name)
                    del self.hints[at]
                if found:
                    break
            if not found and best_trial and best_trial[1] > best_x + T["some_progress"] and \
                    outcome != "missed":
                found = best_trial[2:]
                self.hints[found[0]] = [k for n, k in dict(CHANGES)[found[1]] for _ in range(n)]
            if not found and outcome == "missed":
                print("  leaves %s near x %d alive" % (self.missed[0], self.missed[1] *
                                                       T["miss_grid"]), file=sys.stderr)
                self.skipped.add(self.missed)
                self.back_to(frame - 1)
                res = self.play(limit, T["keep_every"])
                continue
            if not found:
                print("no change gets past frame %d" % frame, file=sys.stderr)
                with open(self.args.out + ".partial", "w") as f:
                    f.write(merged_script(self.keys))
                return None
            print("  %s at frame %d (%d runs)" % (found[1], found[0], self.runs), file=sys.stderr)
            self.back_to(found[0] - 1)
            res = self.play(limit, T["keep_every"])
        return res


def merged_script(keys):
    """Input-script lines "A-B KEYS" with equal neighbouring frames merged."""
    out, start = [], None
    for i, k in enumerate(keys + [None]):
        if start is not None and (k != keys[start]):
            if keys[start]:
                a, b = start + 1, i
                out.append("%s %s" % (a if a == b else "%d-%d" % (a, b), keys[start]))
            start = None
        if start is None and k is not None:
            start = i
    return "\n".join(out) + "\n"


def script_keys(path, first, last):
    """The keys of frames first..last of an input script, one string a frame."""
    keys = [""] * (last - first + 1)
    for line in open(path, encoding="utf-8"):
        f = line.split("#")[0].split(None, 1)
        if not f:
            continue
        a, _, b = f[0].partition("-")
        for frame in range(int(a), int(b or a) + 1):
            if first <= frame <= last:
                keys[frame - first] = f[1].strip() if len(f) > 1 else ""
    return keys


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("build")
    ap.add_argument("door", type=int, choices=[1, 2, 3, 4])
    ap.add_argument("out")
    ap.add_argument("--defeat", type=int, default=0)
    ap.add_argument("--hurt-ok", action="store_true")
    ap.add_argument("--max-frames", type=int, default=20000)
    ap.add_argument("--walk", action="store_true")
    ap.add_argument("--climb", type=lambda a: (int(a.split("-")[0]),
                                               int(a.split("-")[1]) if "-" in a else T["cols"]))
    ap.add_argument("--upper", type=lambda a: tuple(int(v) for v in a.split("-")))
    ap.add_argument("--window", type=int, default=T["window"])
    ap.add_argument("--pace", type=float, default=T["defeat_pace"])
    ap.add_argument("--resume")
    ap.add_argument("--prefix")
    ap.add_argument("--until", type=int)
    args = ap.parse_args()
    grid, words = load_map(os.path.join(args.build, "data", "csv", "stage.csv"))
    route = Route(args, grid, words)
    if args.resume:
        changes = dict(CHANGES)
        for line in open(args.resume, encoding="utf-8"):
            f = line.split()
            if len(f) >= 4 and f[0] in changes and f[1:3] == ["at", "frame"]:
                route.hints[int(f[3])] = [k for n, k in changes[f[0]] for _ in range(n)]
            elif len(f) >= 6 and f[0] == "leaves" and f[2:4] == ["near", "x"]:
                route.skipped.add((f[1], int(f[4]) // T["miss_grid"]))
    if args.prefix:
        script, last = args.prefix.rsplit(":", 1)
        route.prefix_end = int(last)
        route.hints[T["go"]] = script_keys(script, T["go"], int(last))
    if args.walk:
        args.hurt_ok = True
        outcome, frame, best_x, _ = route.play(args.max_frames)
        keys = route.keys
        print("walker: %s at frame %d, x %.0f" % (outcome, frame, best_x))
        with open(args.out, "w") as f:
            f.write("# walks and jumps, never dashes: found by tools/routes/bot.py --walk\n")
            f.write(merged_script(keys[:frame]))
        return
    res = route.search()
    if res is None or res[0] != "door":
        print("no route found", file=sys.stderr)
        sys.exit(1)
    _, frame, _, destroyed = res
    keys = route.keys
    with open(args.out, "w") as f:
        f.write("# door %d: found by tools/routes/bot.py; replay with --scene 1\n" % args.door)
        f.write(merged_script(keys[:frame]))
    print("door %d at frame %d, %d defeated, %d runs" % (args.door, frame, destroyed, route.runs))


if __name__ == "__main__":
    main()
