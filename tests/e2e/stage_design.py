"""Measures the door-4 route with tools/routes/pacing.py and checks the chase the
stage is built for: the pursuer on screen from the start, again in the street and
again by the river, each time a separate stretch; her lead under two screens at
least once in every zone; something new at least every 25 s; moves per 10 s rising
by 15% from zone to zone; and no hazard met with under 0.45 s to see it coming. The
door-2 route shows the upper ways of the park and the street: it stands above the main floor for
at least 15% of its park frames and rides every lift before the riverside. By the
river, on the door-4 route: the lift up to the lookout ridden, door 3 seen from it for
a second, the boardwalk keeping the player above the sand, the zone's pace and a last
stretch before door 4 that asks the most.
Usage: stage_design.py BUILD_DIR"""
import os
import sys

from stage_lib import check, finish, run_sim, WORK

BUILD = sys.argv[1]
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def door_columns():
    csv = os.path.join(BUILD, "data", "csv", "stage.csv")
    cells = open(csv, encoding="utf-8").read().replace("\n", ",").split(",")
    return {c.split(":")[0]: i % 1152 for i, c in enumerate(cells) if c.startswith("goal")}


DOOR_COLS = door_columns()
sys.path.insert(0, os.path.join(ROOT, "tools", "routes"))
import pacing  # noqa: E402

T = {
    "go": 121,  # the countdown ends in this frame
    "start_frames": 60,  # she is seen this long from the start
    "start_by": 125,  # ... in a stretch that begins by this frame
    "lead_max": 1024,  # two screens: her lead drops below this in every zone
    "zones": 3,
    "idea_wait_max": 25.0,  # seconds between new ideas along the route, at most
    # The river side (zone 3) on the door-4 route:
    "river_zone": 2,
    "river_lift": 917,  # the lift up to the lookout, ridden
    "door3_clear_s": 1.0,  # door 3 wholly in view, clear of the HUD, before it is reached
    "river_moves_min": 7.0,  # moves per 10 s in the zone
    "river_above_min": 0.15,  # share of the zone's frames standing above the main floor
    "warning_min": 0.45,  # seconds from a hazard entering the view to meeting it
    "pace_rise": 1.15,  # moves per 10 s in a zone over the zone before, at least
    "last_cols": 50,  # the stretch before door 4 ...
    "last_moves_min": 8,  # ... asks at least this many moves
    "upper_share_min": 0.15,  # door2 stands above the main floor this share of its park frames
    "zone3_first_col": 826,  # the lifts before this column are the park's and the street's
}


def route_trace(name):
    script = os.path.join(ROOT, "tests", "routes", name + ".txt")
    text = open(script, encoding="utf-8").read()
    last = max(int(line.split()[0].split("-")[-1]) for line in text.splitlines()
               if line.strip() and not line.startswith("#"))
    run_sim(WORK, name, ["--scene", "1", "--frames", str(last), "--no-draw", "--trace-objects"],
            text)
    return pacing.load_trace(os.path.join(WORK, name + ".jsonl"))


CELLS = pacing.load_cells(os.path.join(BUILD, "data", "csv", "stage.csv"))


def measure(trace):
    return pacing.measure(trace, pacing.main_floor(CELLS),
                          pacing.load_pieces(os.path.join(ROOT, "data", "levels", "stage.tmx")),
                          CELLS)


# The upper ways of the park and the street: door 2's route keeps to the park's
# walkway (its lift waited for) and crosses the street's footbridge on its lift.
m2 = measure(route_trace("door2"))
share = m2["above_floor_by_zone"][0]
check(share >= T["upper_share_min"],
      "door2: stands above the main floor for %.0f%% of its park frames, wanted %.0f%%"
      % (100 * share, 100 * T["upper_share_min"]))
unridden = [c for c in m2["lift_columns"]
            if c < T["zone3_first_col"] and c not in m2["lifts_ridden_columns"]]
check(not unridden, "door2: the lifts at columns %s of the park and the street are not ridden"
      % unridden)
print("door2: above the main floor %.0f%% of the park's frames, lifts ridden at columns %s"
      % (100 * share, m2["lifts_ridden_columns"]))

m = measure(route_trace("door4"))
first = m["pursuer_first_stretch"]
check(first is not None and first[0] <= T["start_by"] and first[1] >= T["start_frames"],
      "door4: the pursuer's first stretch on screen is %s, wanted %d frames from frame %d"
      % (first, T["start_frames"], T["start_by"]))
for zone, name in ((1, "street"), (2, "river side")):
    st = m["pursuer_stretches"][zone]
    check(st, "door4: the pursuer is never on screen in the %s (zone %d)" % (name, zone + 1))
for zone in range(T["zones"]):
    lead = m["lead_min"][zone]
    check(lead is not None and lead < T["lead_max"],
          "door4: the pursuer's least lead in zone %d is %s px, wanted under %d"
          % (zone + 1, lead, T["lead_max"]))
pace = m["moves_per_10s"]
for zone in range(1, T["zones"]):
    check(pace[zone] >= T["pace_rise"] * pace[zone - 1],
          "door4: %.2f moves per 10 s in zone %d after %.2f in zone %d, wanted %.0f%% more"
          % (pace[zone], zone + 1, pace[zone - 1], zone, 100 * (T["pace_rise"] - 1)))
short = [mt for mt in m["meetings"] if mt["warning_s"] < T["warning_min"]]
check(not short, "door4: meetings under %.2f s warning: %s"
      % (T["warning_min"], ["%s at %d (%.2f s)" % (mt["kind"], mt["col"], mt["warning_s"])
                            for mt in short]))
hidden = [mt for mt in m["meetings"] if mt["under_hud"]]
check(not hidden, "door4: hazards under the life bar or the clock as they are met: %s"
      % ["%s at %d" % (mt["kind"], mt["col"]) for mt in hidden])
print("door4: moves per 10 s by zone %s, least warning %.2f s"
      % (["%.2f" % v for v in pace], m["min_warning_s"]))
check(m["longest_without_idea_s"] <= T["idea_wait_max"],
      "door4: %.1f s without a new idea, wanted at most %.0f"
      % (m["longest_without_idea_s"], T["idea_wait_max"]))
# The river side: the lift up to the lookout ridden, door 3 seen from it, the
# boardwalk above the sand, a zone busier than the street, and a last stretch before
# door 4 that asks the most.
z = T["river_zone"]
check(T["river_lift"] in m["lifts_ridden_columns"],
      "door4: the lift at column %d is not ridden (ridden: %s)"
      % (T["river_lift"], m["lifts_ridden_columns"]))
door3 = [d for d in m["doors"] if abs(d["col"] - DOOR_COLS["goal3"]) <= 1]
check(door3 and door3[0]["longest_clear_s"] >= T["door3_clear_s"],
      "door4: door 3 wholly on screen and clear of the HUD for %s s before it is reached, "
      "wanted %.1f" % (door3[0]["longest_clear_s"] if door3 else None, T["door3_clear_s"]))
check(m["moves_per_10s"][z] >= T["river_moves_min"],
      "door4: %.1f moves per 10 s by the river, wanted %.1f"
      % (m["moves_per_10s"][z], T["river_moves_min"]))
share = m["above_floor_by_zone"][z]
check(share >= T["river_above_min"],
      "door4: standing above the main floor %.0f%% of the river side's frames, wanted %.0f%%"
      % (100 * share, 100 * T["river_above_min"]))
goal4 = DOOR_COLS["goal4"]
last = [mv for mv in m["move_list"] if goal4 - T["last_cols"] <= mv[2] <= goal4]
check(len(last) >= T["last_moves_min"],
      "door4: %d moves in the last %d columns before door 4, wanted %d"
      % (len(last), T["last_cols"], T["last_moves_min"]))
print("door4 by the river: %.1f moves per 10 s, %.0f%% above the floor, door 3 clear %.2f s, "
      "%d moves in the last %d columns"
      % (m["moves_per_10s"][z], 100 * share, door3[0]["longest_clear_s"] if door3 else 0,
         len(last), T["last_cols"]))
print("door4: pursuer on screen %s frames by zone, stretches %s, least lead %s"
      % (m["pursuer_frames"], [len(s) for s in m["pursuer_stretches"]],
         [int(v) for v in m["lead_min"]]))
finish("stage design")
