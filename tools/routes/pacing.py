#!/usr/bin/env python3
"""Measures the pacing of a run through the stage from a runner trace with objects
(`quillomere-sim --scene 1 --input ROUTE --trace T.jsonl --trace-objects`).

Per zone of the pursuer (by the player's column): her frames and separate
stretches on screen, her lead over the player, the player's moves per 10 s;
over the run: bursts of moves and the rests between them, the warning each
hazard meeting gives (and whether the HUD covers it), new ideas over time,
frames standing above the main floor, the lifts ridden, how long each door is
wholly on screen clear of the HUD before it is reached, pigeons under the HUD.

A hazard counts as in view only while it is drawn on screen: its box inside the
512 x 384 view and, for the hazards drawn behind the ground (a mole, a water jet),
some of it above the solid cells there; or while its tell (a molehill, a drain
puddle, a crater, a sign: `stage_kit.TELLS`) within two columns of it is on screen.

Usage: pacing.py TRACE [--map STAGE.csv] [--notes STAGE.tmx] [--json]
As a module: `measure(load_trace(path), load_floor(csv), load_pieces(tmx),
load_cells(csv))` returns the numbers.
"""
import argparse
import json
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "levelc"))
from stage_kit import TELLS  # noqa: E402

P = {  # the figures the measurements rest on (map pixels, frames)
    "cell": 32,
    "fps": 60,  # the clock's frames a second
    "view_w": 512,
    "view_h": 384,
    "zones": [(0, 511), (512, 825), (826, 1151)],  # the pursuer's zones, in columns
    "half_w": 10,  # the player's body
    "half_h": 33,
    "near": 64,  # a hazard within two cells of the body is met
    "burst_gap": 60,  # moves closer than this in frames are one burst
    "rest": 120,  # a gap between moves at least this long is a rest
    "above": 32,  # feet at least a cell over the main floor count as above it
    "jump_vy": -4.0,  # a jump starts with vy at least this steep from a standing body
    "track_reach": 48,  # an object found again within this of its last place is the same one
    # What the HUD covers on screen (x1, y1, x2, y2): the life bar and the clock.
    "hud": [(0, 4, 160, 42), (374, 8, 504, 42)],
    "door_half": (30, 36),
    # The box beside a door's centre the player's body must touch to enter it
    # (hazards/doa.cpp): the door is reached there, or once passed.
    "door_zone": (-30, 28, 30, 100),
    "tell_reach": 2,  # a tell this many columns from a hazard's column is its tell
    # The pursuer's badge (hazards/pursuer_warning.cpp): shown while she is behind, off
    # screen (her drawn half width past the left edge) and within two screens of it.
    "badge_range": 1024,
    "badge_half": 24,  # also her drawn half width: on screen while any of it is
    "lead_near": 512,  # her lead under one screen: she is close
}
RUNNING = 0  # the stage phase while the player runs
HAZARD_KIND = {  # object name -> hazard kind (the dropper's balls count as the dropper)
    "banana": "banana", "ctekyu": "ctekyu", "hato": "hato", "ktekyu": "ktekyu",
    "tekyu": "ctekyu", "maruta": "maruta", "mogura": "mogura", "sakana": "sakana",
    "sakka": "sakka", "syoka": "syoka", "ueki": "ueki",
}
HALF = {  # half width and height of each hazard's box
    "banana": (10, 8), "ctekyu": (10, 10), "hato": (20, 20), "ktekyu": (32, 32),
    "tekyu": (32, 32), "maruta": (16, 16), "mogura": (16, 18), "sakana": (15, 8),
    "sakka": (10, 10), "syoka": (8, 144), "ueki": (8, 20),
}
MOVES = ("jump", "slide", "dive", "wallkick")
BEHIND_GROUND = {"mogura", "syoka"}  # drawn behind the tiles: hidden while under the ground
HUD_LOOK = 30  # frames before a meeting in which the HUD must not hide the hazard


def load_trace(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.startswith("{")]


def _solid(v):
    return 0 <= v <= 539 or 900 <= v <= 905 or 960 <= v <= 965 or 1020 <= v <= 1025 \
        or 1080 <= v <= 1085 or v == -999


def main_floor(grid):
    """The main floor of each column of a grid of rows of cell values: the top y of
    its bottom run of solid cells (slopes count), None for a floorless gap."""
    rows, cols = len(grid), len(grid[0])
    floor = []
    for c in range(cols):
        r = rows - 1
        if not _solid(grid[r][c]):
            floor.append(None)
            continue
        while r > 0 and _solid(grid[r - 1][c]):
            r -= 1
        floor.append(r * P["cell"])
    return floor


def load_cells(path, cols=1152, rows=40):
    """The cell values of a compiled level as rows (words stripped to their values);
    None when the level file cannot be read."""
    try:
        text = open(path, encoding="utf-8").read()
    except OSError:
        return None
    cells = []
    for c in text.replace("\n", ",").split(","):
        if c == "":
            continue
        c = c.split(":", 1)[-1]
        try:
            cells.append(int(c))
        except ValueError:
            cells.append(-1)
    if len(cells) < cols * rows:
        return None
    return [cells[r * cols:(r + 1) * cols] for r in range(rows)]


def load_floor(path, cols=1152, rows=40):
    """The main floor of each column of a compiled level (see main_floor); None when
    the level file cannot be read."""
    cells = load_cells(path, cols, rows)
    return None if cells is None else main_floor(cells)


def tell_cells(cells):
    """{hazard name: [(column, row)...]}: every cell of a tell picture in the map."""
    part = {}
    for (first, w, h), name in TELLS.items():
        for dy in range(h):
            for dx in range(w):
                part[first + dx + 60 * dy] = name
    out = {}
    for r, row in enumerate(cells):
        for c, v in enumerate(row):
            if v in part:
                out.setdefault(part[v], []).append((c, r))
    return out


def load_pieces(tmx_path):
    """The set pieces the map's `notes` layer names: (kind, first column); [] without."""
    try:
        root = ET.parse(tmx_path).getroot()
    except (OSError, ET.ParseError):
        return []
    return [(o.get("name", ""), int(float(o.get("x", 0)) // P["cell"]))
            for g in root.iter("objectgroup") if g.get("name") == "notes"
            for o in g.iter("object")]


def zone_of(x):
    col = int(x // P["cell"])
    for i, (a, b) in enumerate(P["zones"]):
        if a <= col <= b:
            return i
    return 0 if col < 0 else len(P["zones"]) - 1


def run_frames(trace):
    """The frames of the run: from GO to the last frame the stage still runs
    with a live player (the door, the catch or the end of the trace)."""
    out = [t for t in trace if t.get("sceneNo") == 1 and t.get("stagePhase") == RUNNING
           and t.get("player") and t["player"].get("lifeState") == 1]
    if not out:
        return []
    first = out[0]["frame"]
    # Stop at the first break: the stage leaves the running phase for good.
    run = []
    for t in out:
        if run and t["frame"] != run[-1]["frame"] + 1:
            break
        run.append(t)
    assert run[0]["frame"] == first
    return run


def in_view(t, x, y, hw=0, hh=0):
    sx, sy = t["scroll"]
    return x + hw >= sx and x - hw < sx + P["view_w"] and y + hh >= sy and y - hh < sy + P["view_h"]


def under_hud(t, x, y, hw, hh):
    """True when the box centred on (x, y) overlaps the life bar or the clock."""
    sx, sy = t["scroll"]
    x1, x2, y1, y2 = x - hw - sx, x + hw - sx, y - hh - sy, y + hh - sy
    return any(x1 < b[2] and x2 > b[0] and y1 < b[3] and y2 > b[1] for b in P["hud"])


def centre_under_hud(t, x, y):
    """True when the life bar or the clock covers the point (x, y): the middle of a
    hazard hidden by them."""
    sx, sy = t["scroll"]
    return any(b[0] <= x - sx <= b[2] and b[1] <= y - sy <= b[3] for b in P["hud"])


def pursuer_shown(t, kx, ky):
    """She is on screen, or her badge is (behind the player, off screen, near)."""
    if in_view(t, kx, ky, P["badge_half"], P["half_h"]):
        return True
    gap = t["scroll"][0] - (kx + P["badge_half"])
    return kx < t["player"]["x"] and 0 < gap <= P["badge_range"]


def fully_in_view(t, x, y, hw, hh):
    sx, sy = t["scroll"]
    return x - hw >= sx and x + hw <= sx + P["view_w"] and y - hh >= sy and \
        y + hh <= sy + P["view_h"]


def stretches(flags):
    """Runs of True as (first index, length)."""
    out, start = [], None
    for i, f in enumerate(flags + [False]):
        if f and start is None:
            start = i
        elif not f and start is not None:
            out.append((start, i - start))
            start = None
    return out


def find(t, name):
    for o in t.get("objs", []):
        if o[0] == name:
            return o
    return None


def track(run, names):
    """Follows objects of the given names from frame to frame (the trace has no
    ids): one that stands where a track stood is that track, any other takes the
    nearest free track of its name. Returns tracks: {"name", "frames": [index...],
    "pos": [(x, y, life)...], "at": {index: (x, y, life)}}."""
    tracks = []
    live = {}  # (name, x, y) of the frame before -> track
    for i, t in enumerate(run):
        objs = [o for o in t.get("objs", []) if o[0] in names]
        now, taken, moved = {}, set(), []
        for o in objs:
            tr = live.get((o[0], o[1], o[2]))
            if tr is not None and id(tr) not in taken:
                taken.add(id(tr))
                now[(o[0], o[1], o[2])] = tr
                tr["frames"].append(i)
                tr["pos"].append((o[1], o[2], o[3]))
            else:
                moved.append(o)
        free = [tr for tr in live.values() if id(tr) not in taken]
        for o in moved:
            best, bd = None, P["track_reach"]
            for tr in free:
                if tr["name"] != o[0] or id(tr) in taken:
                    continue
                lx, ly, _ = tr["pos"][-1]
                d = max(abs(lx - o[1]), abs(ly - o[2]))
                if d <= bd:
                    best, bd = tr, d
            if best is None:
                best = {"name": o[0], "frames": [], "pos": []}
                tracks.append(best)
            taken.add(id(best))
            best["frames"].append(i)
            best["pos"].append((o[1], o[2], o[3]))
            now[(o[0], o[1], o[2])] = best
        live = now
    for tr in tracks:
        tr["at"] = dict(zip(tr["frames"], tr["pos"]))
    return tracks


def detect_moves(run):
    """(index, kind) of every move started: a jump (a steep rise from standing
    or a lift), a slide, a dive kick, a wall kick."""
    out = []
    prev = None
    for i, t in enumerate(run):
        p = t["player"]
        if prev is not None:
            if p["slideState"] and not prev["slideState"]:
                out.append((i, "slide"))
            elif p["diveState"] and not prev["diveState"]:
                out.append((i, "dive"))
            elif p["wallKickState"] and not prev["wallKickState"]:
                out.append((i, "wallkick"))
            elif p["vy"] <= P["jump_vy"] and (prev["vy"] == 0 or prev["onLift"]) \
                    and not p["wallKickState"] and not p["diveState"] and not p["hurtCount"]:
                out.append((i, "jump"))
        prev = p
    return out


class Sight:
    """Whether a hazard is drawn on screen, or its tell is, in a frame of the run.
    Without the map's cells every hazard in the view counts as drawn."""

    def __init__(self, run, cells=None):
        self.run, self.cells = run, cells
        self.tells = tell_cells(cells) if cells is not None else {}
        self.cache = {}

    def drawn(self, i, name, x, y):
        t = self.run[i]
        hw, hh = HALF[name]
        if not in_view(t, x, y, hw, hh):
            return False
        if name not in BEHIND_GROUND or self.cells is None:
            return True
        # Behind the tiles it shows only where its top is above the solid cells.
        c, r = int(x // P["cell"]), int((y - hh) // P["cell"])
        if not (0 <= r < len(self.cells) and 0 <= c < len(self.cells[0])):
            return True
        return not _solid(self.cells[r][c])

    def tell_seen(self, i, name, x):
        col = int(x // P["cell"])
        key = (i, name, col)
        if key not in self.cache:
            t = self.run[i]
            half = P["cell"] / 2
            self.cache[key] = any(
                abs(c - col) <= P["tell_reach"] and in_view(t, c * P["cell"] + half, r * P["cell"] + half,
                                              half, half)
                for c, r in self.tells.get(name, ()))
        return self.cache[key]

    def seen(self, i, name, x, y):
        return self.drawn(i, name, x, y) or self.tell_seen(i, name, x)


def measure(trace, floor=None, pieces=(), cells=None):
    """Every number of the report, as a dict (see report() for the layout).
    `pieces` (kind, first column) adds each set piece's first coming into view
    to the new ideas; `cells` (the map's rows of values) lets a hazard behind the
    ground hide under it and a tell show where it comes from."""
    run = run_frames(trace)
    nz = len(P["zones"])
    res = {"frames": len(run), "seconds": len(run) / P["fps"],
           "first_frame": run[0]["frame"] if run else None,
           "last_frame": run[-1]["frame"] if run else None}
    if not run:
        return res
    zone = [zone_of(t["player"]["x"]) for t in run]
    res["zone_frames"] = [zone.count(z) for z in range(nz)]

    # The pursuer: on screen, lead.
    on, lead = [], [[] for _ in range(nz)]
    for i, t in enumerate(run):
        k = find(t, "kaede")
        on.append(bool(k) and in_view(t, k[1], k[2], P["badge_half"], P["half_h"]))
        if k:
            lead[zone[i]].append(t["player"]["x"] - k[1])
    res["pursuer_frames"] = [sum(1 for i, f in enumerate(on) if f and zone[i] == z)
                             for z in range(nz)]
    st = stretches(on)
    res["pursuer_stretches"] = [[(run[a]["frame"], n) for a, n in st if zone[a] == z]
                                for z in range(nz)]
    res["pursuer_first_stretch"] = (run[st[0][0]]["frame"], st[0][1]) if st else None
    res["lead_min"] = [min(v) if v else None for v in lead]
    res["lead_max"] = [max(v) if v else None for v in lead]
    # On screen or badged; from the start until she is first neither, and whether
    # by then the player had got away (beyond the badge's reach); her lead's
    # separate stretches under one screen.
    shown, near = [], []
    for t in run:
        k = find(t, "kaede")
        shown.append(bool(k) and pursuer_shown(t, k[1], k[2]))
        near.append(bool(k) and t["player"]["x"] - k[1] < P["lead_near"])
    res["pursuer_shown_frames"] = [sum(1 for i, f in enumerate(shown) if f and zone[i] == z)
                                   for z in range(nz)]
    res["pursuer_shown_share"] = [f / n if n else 0.0
                                  for f, n in zip(res["pursuer_shown_frames"], res["zone_frames"])]
    lost = next((i for i, f in enumerate(shown) if not f), None)
    k = find(run[lost], "kaede") if lost is not None else None
    res["pursuer_shown_from_start_s"] = (len(run) if lost is None else lost) / P["fps"]
    res["pursuer_lost_got_away"] = lost is None or (
        k is not None and run[lost]["scroll"][0] - (k[1] + P["badge_half"]) > P["badge_range"])
    res["lead_near_stretches"] = [
        sum(1 for a, n in stretches([f and zone[i] == z for i, f in enumerate(near)]))
        for z in range(nz)]

    # Moves, bursts and rests.
    moves = detect_moves(run)
    res["move_list"] = [(run[i]["frame"], m, int(run[i]["player"]["x"] // P["cell"]))
                        for i, m in moves]
    res["moves"] = [sum(1 for i, _ in moves if zone[i] == z) for z in range(nz)]
    res["moves_per_10s"] = [
        10.0 * res["moves"][z] * P["fps"] / res["zone_frames"][z] if res["zone_frames"][z] else 0.0
        for z in range(nz)]
    bursts, rests = [], []
    for i, _ in moves:
        if bursts and i - bursts[-1][-1] < P["burst_gap"]:
            bursts[-1].append(i)
        else:
            if bursts and i - bursts[-1][-1] >= P["rest"]:
                rests.append(i - bursts[-1][-1])
            bursts.append([i])
    res["bursts"] = [len(b) for b in bursts]
    res["rests_s"] = [r / P["fps"] for r in rests]
    res["move_kinds"] = {k: sum(1 for _, m in moves if m == k) for k in MOVES}

    # Hazard meetings: from the hazard (or its tell) coming into view to its box
    # coming within two cells of the body.
    meetings = []
    first_seen = {}
    pigeon_seen = pigeon_hud = 0
    sight = Sight(run, cells)
    for tr in track(run, set(HAZARD_KIND)):
        name, kind = tr["name"], HAZARD_KIND[tr["name"]]
        hw, hh = HALF[name]
        x0 = tr["pos"][0][0]
        for i, (x, y, life) in zip(tr["frames"], tr["pos"]):
            t = run[i]
            drawn = sight.drawn(i, name, x, y)
            if drawn and kind == "hato" and life < 2:
                pigeon_seen += 1
                pigeon_hud += under_hud(t, x, y, hw, hh)
            vis = drawn or sight.tell_seen(i, name, x)
            if vis and (kind not in first_seen or i < first_seen[kind]):
                first_seen[kind] = i
            if not vis or life >= 2:
                continue
            p = t["player"]
            gx = abs(x - p["x"]) - hw - P["half_w"]
            gy = abs(y - p["y"]) - hh - P["half_h"]
            if gx <= P["near"] and gy <= P["near"]:
                # Seen since: back over the frames the hazard or its tell was in view
                # (a tell before the hazard itself was there: a dropper's ball).
                start = i
                while start > 0:
                    at = tr["at"].get(start - 1)
                    if at is not None and at[2] < 2 and sight.drawn(start - 1, name, at[0], at[1]):
                        start -= 1
                    elif sight.tell_seen(start - 1, name, at[0] if at else x0):
                        start -= 1
                    else:
                        break
                hud = any(sight.drawn(j, name, *tr["at"][j][:2]) and
                          centre_under_hud(run[j], *tr["at"][j][:2]) and
                          not sight.tell_seen(j, name, tr["at"][j][0])
                          for j in range(max(0, i - HUD_LOOK), i + 1) if j in tr["at"])
                meetings.append({"frame": t["frame"], "kind": kind, "zone": zone[i],
                                 "col": int(x // P["cell"]),
                                 "warning_s": (i - start) / P["fps"], "under_hud": hud})
                break
    meetings.sort(key=lambda m: m["frame"])
    res["meetings"] = meetings
    res["min_warning_s"] = min((m["warning_s"] for m in meetings), default=None)
    res["pigeon_under_hud"] = pigeon_hud / pigeon_seen if pigeon_seen else 0.0

    # Doors: frames each is wholly on screen and clear of the HUD before the
    # player reaches it (stands where it can be entered) or passes it.
    doors = []
    dw, dh = P["door_half"]
    for tr in sorted(track(run, {"goal"}), key=lambda tr: tr["pos"][0][0]):
        clear, longest, run_len, reached = 0, 0, 0, False
        for i, (x, y, _) in zip(tr["frames"], tr["pos"]):
            t = run[i]
            px, py = t["player"]["x"], t["player"]["y"]
            z = P["door_zone"]
            if x + z[0] < px + P["half_w"] and px - P["half_w"] < x + z[2] and \
                    y + z[1] < py + P["half_h"] and py - P["half_h"] < y + z[3]:
                reached = True
                break
            if px - P["half_w"] > x + z[2]:
                break
            ok = fully_in_view(t, x, y, dw, dh) and not under_hud(t, x, y, dw, dh)
            clear += ok
            run_len = run_len + 1 if ok else 0
            longest = max(longest, run_len)
        doors.append({"col": int(tr["pos"][0][0] // P["cell"]), "clear_s": clear / P["fps"],
                      "longest_clear_s": longest / P["fps"], "reached": reached})
    res["doors"] = doors

    # New ideas: the first of each hazard kind (or its tell) in view, of each move, of riding
    # a lift and of wading.
    ideas = [(i, "hazard " + k) for k, i in first_seen.items()]
    seen = set()
    for i, m in moves:
        if m not in seen:
            seen.add(m)
            ideas.append((i, "move " + m))
    for key, label in (("onLift", "move lift"), ("wading", "move wade")):
        for i, t in enumerate(run):
            if t["player"][key]:
                ideas.append((i, label))
                break
    for kind in sorted({k for k, _ in pieces}):
        first = min(c for k, c in pieces if k == kind) * P["cell"]
        for i, t in enumerate(run):
            if t["scroll"][0] + P["view_w"] > first:
                ideas.append((i, "set piece " + kind))
                break
    ideas.sort()
    res["ideas"] = [(run[i]["frame"], i / P["fps"], what) for i, what in ideas]
    marks = [0] + [i for i, _ in ideas] + [len(run) - 1]
    res["longest_without_idea_s"] = max(b - a for a, b in zip(marks, marks[1:])) / P["fps"]

    # Height and lifts: the share of the run's frames, and of each zone's, standing (or
    # riding) at least a cell over the main floor.
    if floor is not None:
        up, by_zone = 0, [[0, 0] for _ in P["zones"]]
        for t in run:
            p = t["player"]
            col = int(p["x"] // P["cell"])
            f = floor[col] if 0 <= col < len(floor) else None
            standing = p["vy"] == 0 or p["onLift"]
            above = standing and (f is None or p["y"] + P["half_h"] <= f - P["above"])
            up += above
            z = by_zone[zone_of(p["x"])]
            z[0] += above
            z[1] += 1
        res["above_floor"] = up / len(run)
        res["above_floor_by_zone"] = [a / n if n else 0.0 for a, n in by_zone]
    else:
        res["above_floor"] = None
        res["above_floor_by_zone"] = None
    lifts = track(run, {"lift"})
    ridden = set()
    for i, t in enumerate(run):
        if not t["player"]["onLift"]:
            continue
        p = t["player"]
        near = [(abs(tr["at"][i][0] - p["x"]), k) for k, tr in enumerate(lifts) if i in tr["at"]]
        if near:
            ridden.add(min(near)[1])
    # Each lift is known by the column of its anchor (the middle of its swing).
    anchor = [int(sum(x for x, _, _ in tr["pos"]) / len(tr["pos"]) // P["cell"]) for tr in lifts]
    res["lifts"] = len(lifts)
    res["lifts_ridden"] = len(ridden)
    res["lift_columns"] = sorted(anchor)
    res["lifts_ridden_columns"] = sorted(anchor[k] for k in ridden)
    res["lift_frames"] = sum(1 for t in run if t["player"]["onLift"])
    return res


def report(res):
    """The measurements as a plain-text table."""
    if not res.get("frames"):
        return "no running frames in the trace"
    nz = len(P["zones"])
    out = ["run: frames %d-%d (%.1f s)" % (res["first_frame"], res["last_frame"], res["seconds"])]

    def row(label, vals):
        out.append("%-32s" % label + "".join("%16s" % v for v in vals))

    row("", ["zone %d" % (z + 1) for z in range(nz)])
    row("seconds in zone", ["%.1f" % (f / P["fps"]) for f in res["zone_frames"]])
    row("pursuer on screen, frames", res["pursuer_frames"])
    row("pursuer on screen, stretches", [len(s) for s in res["pursuer_stretches"]])
    row("longest stretch, s", ["%.2f" % (max((n for _, n in s), default=0) / P["fps"])
                               for s in res["pursuer_stretches"]])
    row("on screen or badged, share", ["%.0f%%" % (100 * v) for v in res["pursuer_shown_share"]])
    row("lead under 512 px, stretches", res["lead_near_stretches"])
    row("lead min / max, px", ["%s / %s" % (_px(a), _px(b))
                               for a, b in zip(res["lead_min"], res["lead_max"])])
    row("moves", res["moves"])
    row("moves per 10 s", ["%.1f" % v for v in res["moves_per_10s"]])
    per_zone = [[m for m in res["meetings"] if m["zone"] == z] for z in range(nz)]
    row("hazard meetings", [len(m) for m in per_zone])
    row("meetings under 0.45 s warning", [sum(1 for m in ms if m["warning_s"] < 0.45)
                                          for ms in per_zone])
    row("least warning, s", ["%.2f" % min(m["warning_s"] for m in ms) if ms else "-"
                             for ms in per_zone])
    b = res["bursts"]
    out.append("bursts of moves: %d (%d of one or two moves, longest %d); rests of %.0f s "
               "or more: %d (longest %.1f s)"
               % (len(b), sum(1 for n in b if n <= 2), max(b, default=0),
                  P["rest"] / P["fps"], len(res["rests_s"]), max(res["rests_s"], default=0)))
    out.append("moves by kind: " + ", ".join("%s %d" % kv for kv in res["move_kinds"].items()))
    fs = res["pursuer_first_stretch"]
    out.append("pursuer's first stretch on screen: " +
               ("frame %d, %.2f s" % (fs[0], fs[1] / P["fps"]) if fs else "none"))
    out.append("on screen or badged from the start: %.2f s (%s)"
               % (res["pursuer_shown_from_start_s"],
                  "then the player has got away" if res["pursuer_lost_got_away"]
                  else "then neither, the player not away"))
    if res["above_floor"] is not None:
        out.append("standing above the main floor: %.1f%% of frames" % (100 * res["above_floor"]))
    out.append("lifts ridden: %d of %d (%d frames on a lift; lifts at columns %s, ridden %s)"
               % (res["lifts_ridden"], res["lifts"], res["lift_frames"], res["lift_columns"],
                  res["lifts_ridden_columns"]))
    out.append("doors wholly on screen and clear of the HUD before they are reached:")
    for d in res["doors"]:
        out.append("  column %4d  %.2f s (longest %.2f s)"
                   % (d["col"], d["clear_s"], d["longest_clear_s"]))
    out.append("pigeons under the life bar or the clock: %.0f%% of their frames on screen"
               % (100 * res["pigeon_under_hud"]))
    hud = [m for m in res["meetings"] if m["under_hud"]]
    out.append("hazard meetings with the hazard's middle under them (its tell not in view) in the last "
               "%.1f s: %d%s" % (HUD_LOOK / P["fps"], len(hud), "".join(
                   "\n  frame %5d  column %4d  %s" % (m["frame"], m["col"], m["kind"])
                   for m in hud)))
    out.append("new ideas (longest wait %.1f s):" % res["longest_without_idea_s"])
    for frame, sec, what in res["ideas"]:
        out.append("  %6.1f s  frame %5d  %s" % (sec, frame, what))
    short = [m for m in res["meetings"] if m["warning_s"] < 0.45]
    out.append("meetings under 0.45 s warning: %d of %d" % (len(short), len(res["meetings"])))
    for m in short:
        out.append("  frame %5d  column %4d  %-7s %.2f s" % (m["frame"], m["col"], m["kind"],
                                                          m["warning_s"]))
    return "\n".join(out)


def _px(v):
    return "-" if v is None else "%d" % round(v)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("trace")
    ap.add_argument("--map", default=os.path.join(root, "build", "data", "csv", "stage.csv"),
                    help="the compiled stage, for the main floor")
    ap.add_argument("--notes", default=os.path.join(root, "data", "levels", "stage.tmx"),
                    help="the stage's Tiled source, whose notes layer names the set pieces")
    ap.add_argument("--json", action="store_true", help="print the numbers as JSON")
    a = ap.parse_args()
    cells = load_cells(a.map)
    floor = None if cells is None else main_floor(cells)
    if floor is None:
        print("pacing: cannot read the stage %s; heights, hiding and tells left out" % a.map,
              file=sys.stderr)
    try:
        trace = load_trace(a.trace)
    except (OSError, ValueError) as e:
        print("pacing: cannot read the trace %s: %s" % (a.trace, e), file=sys.stderr)
        return 1
    res = measure(trace, floor, load_pieces(a.notes), cells)
    print(json.dumps(res, indent=1) if a.json else report(res))
    return 0


if __name__ == "__main__":
    sys.exit(main())
