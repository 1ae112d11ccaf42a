"""The stage's dressing and pacing rules that can be read from the map alone: the
river's length, the scenery props and landmarks of each zone, how often each set
piece is used, and each hazard kind met first on its own.

A library (`check(cells, words, notes)` returns one result per rule) and a report:
    stage_map_rules.py DUMP.txt [STAGE.tmx]     (DUMP from qm-level-dump)
prints every rule with its figure and exits 1 when an enforced rule fails.

NOTE FOR WHOEVER EDITS THE MAP: every rule below is measured and printed, but only
those named in ENFORCED fail the build. The map of the first pass breaks most of
them; add a rule's name to ENFORCED in the same commit as the map change that makes
it hold (`stage_map_rules.py DUMP` shows which hold now).

Set pieces are named in the map itself: an object layer called `notes` in
stage.tmx (the stage compiler skips it) holds one rectangle per use of a set
piece, its name the piece's kind (`peel deck`, `pond fish plank`...), its x and
width the columns it spans.
"""
import sys
import xml.etree.ElementTree as ET

ENFORCED = {"river", "props", "landmarks", "upper ways", "set pieces", "first meetings",
            "river side's way up pays", "shaft sign"}

R = {  # the rules' figures
    "cell": 32,
    "zones": [(0, 511), (512, 825), (826, 1151)],  # columns, as the pursuer's zones
    "river_zone": 2,
    "river_min": 40,  # water columns in a row
    "prop_kinds_min": 6,
    "prop_share_max": 0.40,
    "landmarks_min": 2,  # of at least landmark_cols columns, in no other zone
    "landmark_cols": 8,
    "set_piece_max": 2,
    "alone_cols": 12,  # no other hazard this close to a kind's first
    "upper_min": 40,  # columns of an upper way in each zone ...
    "upper_rise": 2,  # ... standing at least this many rows over the main floor ...
    "upper_gap": 6,  # ... with no gap between its floors wider than a dash jumps
    # The river side's upper way pays in time: the ground below holds water wider
    # than a dash jumps, and the rest of it is waded.
    "pays_zone": 2,
    "dash_jump_cols": 9,  # a full dash jump clears about 8.8 cells
    "wade_px": 4 / 3,  # px a frame wading at best (a third of a dash) ...
    "dash_px": 6.0,  # ... against a full dash
    "pays_min_s": 2.0,
    "fps": 60,
    "shaft_sign": 1931,  # the wall-kick sign stands this close to door 3's column
    "shaft_sign_cols": 6,
}
WADING = {450, 454}

# Scenery on the tile sheet: top-left value -> (kind, columns wide). A prop of one
# cell counts once for each group of touching cells of its kind (a fence, a hedge,
# a stack of posts).
TILE_PROPS = {
    546: ("tree", 3), 549: ("lamp", 1), 570: ("clock post", 1), 603: ("bush", 3),
    621: ("park sign", 2), 625: ("post box", 1), 627: ("vending machine", 1),
    629: ("bus stop", 1), 660: ("bush", 2), 662: ("bush", 1), 670: ("bench", 2),
    672: ("fence", 1), 673: ("fence", 1), 674: ("fence", 1), 675: ("flowers", 1),
    676: ("flowers", 1), 677: ("flowers", 1), 678: ("grass tuft", 1), 679: ("rock", 1),
    680: ("arrow sign", 1), 683: ("trash bin", 1), 684: ("hydrant", 1), 686: ("cone", 1),
    691: ("hedge", 1), 692: ("hedge", 1), 693: ("hedge", 1), 694: ("mushrooms", 1),
    780: ("post", 1), 781: ("post", 1), 782: ("vines", 1), 840: ("garden wall", 1),
    841: ("garden wall", 1),
}
# The new scenery of the three zones (tools/gen_world/tiles_scenery.cpp); the
# landmarks among them are in LANDMARKS.
TILE_PROPS.update({
    1200: ("fountain", 8), 1208: ("playground", 10), 1218: ("flower bed", 3),
    1221: ("pine tree", 2), 1223: ("drinking fountain", 1), 1224: ("park lamp", 1),
    1225: ("sandpit", 3),
    1440: ("bakery front", 8), 1448: ("book shop front", 8), 1456: ("station front", 12),
    1468: ("shrine gate", 8), 1476: ("utility pole", 1), 1477: ("shop sign board", 1),
    1478: ("noodle shop front", 6),
    1920: ("reeds", 1), 1921: ("reeds", 1), 1922: ("bridge railing", 1), 1923: ("bridge railing", 1),
    1924: ("bridge railing", 1), 1925: ("bridge pier", 1), 1926: ("jetty post", 1),
    1927: ("boat", 3), 1930: ("river sign", 1), 1931: ("wall-kick sign", 1),
    1932: ("willow", 3), 1935: ("stone lantern", 1),
})
# One-way decks that are scenery too: bridge deck, jetty, stepping stones.
DECK_PROPS = {740: "bridge", 741: "bridge", 742: "bridge", 743: "bridge", 744: "jetty",
              745: "jetty", 746: "jetty", 747: "jetty", 748: "stepping stones"}
WORD_PROPS = {"koen1": ("playground picture", 16), "koen2": ("fountain plaza picture", 16),
              "koen3": ("school picture", 16), "kawa": ("river surface", 10), "mizu": ("pond", 10),
              "suna": ("sand drift", 10)}
LANDMARKS = {"fountain", "playground", "playground picture", "fountain plaza picture",
             "school picture", "bakery front", "book shop front", "station front",
             "shrine gate", "river", "bridge", "jetty"}
HAZARD_KIND = {
    "mogura": "mole", "mogura2": "mole", "mogura3": "mole", "banana": "peel",
    "syoka": "water column", "sakka": "ball", "sakka2": "ball", "maruta": "log",
    "sakana": "fish", "ueki": "flower pot", "ueki2": "flower pot", "hato": "pigeon",
    "hato2": "pigeon", "hato3": "pigeon", "hato4": "pigeon", "ktekyum": "chain ball",
    "ktekyuh": "chain ball", "ctekyu": "dropper", "ctekyu2": "dropper",
}
DAMAGE = range(480, 487)


def zone_of(col):
    for i, (a, b) in enumerate(R["zones"]):
        if a <= col <= b:
            return i
    return None


def read_dump(path):
    """Cells (rows of values) and words (name, column, row) from qm-level-dump."""
    cells, words = [], []
    for line in open(path, encoding="utf-8"):
        f = line.split()
        if not f:
            continue
        if f[0] == "row":
            cells.append([int(v) for v in f[2:]])
        elif f[0] == "word":
            words.append((f[1], int(f[2]), int(f[3])))
    return cells, words


def read_notes(tmx_path):
    """The set pieces named in the map's `notes` layer: (kind, first column, last column)."""
    if not tmx_path:
        return None
    try:
        root = ET.parse(tmx_path).getroot()
    except (OSError, ET.ParseError):
        return None
    groups = [g for g in root.iter("objectgroup") if g.get("name") == "notes"]
    if not groups:
        return None
    out = []
    for group in groups:
        for o in group.iter("object"):
            x = float(o.get("x", 0))
            w = float(o.get("width", R["cell"]))
            first = int(x // R["cell"])
            out.append((o.get("name", ""), first, max(first, int((x + w - 1) // R["cell"]))))
    return out


def props(cells, words):
    """Every scenery prop as (kind, zone, first column, columns wide)."""
    rows, cols = len(cells), len(cells[0])
    out = []
    seen = set()
    for r in range(rows):
        for c in range(cols):
            v = cells[r][c]
            if v in TILE_PROPS and TILE_PROPS[v][1] > 1:
                kind, w = TILE_PROPS[v]
                out.append((kind, zone_of(c), c, w))
                continue
            single = TILE_PROPS[v][0] if v in TILE_PROPS else DECK_PROPS.get(v)
            if single is None or (r, c) in seen:
                continue
            # A group of touching cells of one kind is one prop.
            group, todo = [], [(r, c)]
            seen.add((r, c))
            while todo:
                a, b = todo.pop()
                group.append((a, b))
                for na, nb in ((a + 1, b), (a - 1, b), (a, b + 1), (a, b - 1)):
                    if 0 <= na < rows and 0 <= nb < cols and (na, nb) not in seen:
                        w = cells[na][nb]
                        k = TILE_PROPS[w][0] if w in TILE_PROPS else DECK_PROPS.get(w)
                        if k == single:
                            seen.add((na, nb))
                            todo.append((na, nb))
            first = min(b for _, b in group)
            width = max(b for _, b in group) - first + 1
            out.append((single, zone_of(first), first, width))
    for name, c, _ in words:
        if name in WORD_PROPS:
            kind, w = WORD_PROPS[name]
            out.append((kind, zone_of(c), c - w // 2, w))
    return out


def floor_top(cells, c):
    """The value of the top cell of column c's bottom run of solid cells, or None."""
    r = len(cells) - 1
    if not (0 <= cells[r][c] <= 539):
        return None
    while r > 0 and 0 <= cells[r - 1][c] <= 539:
        r -= 1
    return cells[r][c]


def river_run(cells, zone):
    """The longest run of columns in `zone` whose floor is wading water: (length, first)."""
    a, b = R["zones"][zone]
    best, run, start = (0, None), 0, None
    for c in range(a, b + 1):
        if floor_top(cells, c) in WADING:
            if run == 0:
                start = c
            run += 1
            if run > best[0]:
                best = (run, start)
        else:
            run = 0
    return best


def upper_floor(cells, c):
    """Whether column c has a floor to stand on at least `upper_rise` rows over its
    main floor (the top of its bottom run of solid cells): a one-way deck, or the
    top of a solid block standing apart from the ground."""
    rows = len(cells)
    r = rows - 1
    while r > 0 and 0 <= cells[r - 1][c] <= 539:
        r -= 1
    main = r if 0 <= cells[rows - 1][c] <= 539 else rows
    for row in range(0, main - R["upper_rise"] + 1):
        v = cells[row][c]
        above = cells[row - 1][c] if row > 0 else -1
        if (720 <= v <= 779 or 0 <= v <= 539) and not 0 <= above <= 539:
            return True
    return False


def upper_way(cells, zone):
    """The longest upper way in `zone`: (columns from its first floor to its last,
    first column), gaps of up to `upper_gap` columns jumped."""
    a, b = R["zones"][zone]
    best, start, last = (0, None), None, None
    for c in range(a, b + 1):
        if not upper_floor(cells, c):
            continue
        if last is None or c - last - 1 > R["upper_gap"]:
            start = c
        last = c
        if last - start + 1 > best[0]:
            best = (last - start + 1, start)
    return best


def check(cells, words, notes=None):
    """Each rule as {"rule", "ok", "figure"} (figure: what was measured, in words)."""
    results = []

    def rule(name, ok, figure):
        results.append({"rule": name, "ok": bool(ok), "figure": figure})

    n, start = river_run(cells, R["river_zone"])
    rule("river", n >= R["river_min"],
         "longest water in zone %d: %d columns%s (at least %d)"
         % (R["river_zone"] + 1, n, " from column %d" % start if n else "", R["river_min"]))

    ps = props(cells, words)
    nz = len(R["zones"])
    figures, ok = [], True
    for z in range(nz):
        count = {}
        for kind, pz, _, _ in ps:
            if pz == z:
                count[kind] = count.get(kind, 0) + 1
        total = sum(count.values())
        top = max(count.items(), key=lambda kv: kv[1]) if count else ("-", 0)
        share = top[1] / total if total else 0
        ok &= len(count) >= R["prop_kinds_min"] and share <= R["prop_share_max"]
        figures.append("zone %d: %d kinds, %d props, most %s %.0f%%"
                       % (z + 1, len(count), total, top[0], 100 * share))
    rule("props", ok, "; ".join(figures))

    zones_of = {}
    for kind, z, _, w in ps:
        if kind in LANDMARKS and w >= R["landmark_cols"]:
            zones_of.setdefault(kind, set()).add(z)
    if n >= R["river_min"]:
        zones_of.setdefault("river", set()).add(R["river_zone"])
    figures, ok = [], True
    for z in range(nz):
        own = sorted(k for k, zs in zones_of.items() if zs == {z})
        ok &= len(own) >= R["landmarks_min"]
        figures.append("zone %d: %s" % (z + 1, ", ".join(own) or "none"))
    shared = sorted(k for k, zs in zones_of.items() if len(zs) > 1)
    ok &= not shared
    rule("landmarks", ok, "; ".join(figures) + ("; in more than one zone: " + ", ".join(shared)
                                                if shared else ""))

    ways = [upper_way(cells, z) for z in range(nz)]
    rule("upper ways", all(n >= R["upper_min"] for n, _ in ways),
         "; ".join("zone %d: %d columns%s" % (z + 1, n, " from column %d" % c if n else "")
                   for z, (n, c) in enumerate(ways)) + " (at least %d)" % R["upper_min"])

    n, first = ways[R["pays_zone"]]
    water, run = 0, 0
    for c in range(first or 0, (first or 0) + n):
        run = run + 1 if floor_top(cells, c) in WADING else 0
        water = max(water, run)
    waded = max(0, water - R["dash_jump_cols"]) * R["cell"]
    lost = waded * (1 / R["wade_px"] - 1 / R["dash_px"]) / R["fps"]
    rule("river side's way up pays", lost >= R["pays_min_s"],
         "zone %d: %d columns of water under its upper way, %.1f s slower below (at least %.0f)"
         % (R["pays_zone"] + 1, water, lost, R["pays_min_s"]))

    doors = {w: c for w, c, _ in words if w.startswith("goal")}
    signs = [c for row in cells for c, v in enumerate(row) if v == R["shaft_sign"]]
    near3 = [c for c in signs
             if "goal3" in doors and abs(c - doors["goal3"]) <= R["shaft_sign_cols"]]
    rule("shaft sign", near3, "wall-kick signs at columns %s, door 3 at %s"
         % (signs, doors.get("goal3")))

    if notes is None:
        rule("set pieces", False, "no notes layer in the map names the set pieces")
    else:
        uses = {}
        for kind, _, _ in notes:
            uses[kind] = uses.get(kind, 0) + 1
        over = {k: v for k, v in uses.items() if v > R["set_piece_max"]}
        rule("set pieces", not over,
             "%d kinds named, used more than %d times: %s"
             % (len(uses), R["set_piece_max"],
                ", ".join("%s %d" % kv for kv in sorted(over.items())) or "none"))

    # The ten kinds of the words; damage cells count as other hazards beside them.
    hazards = sorted((c, HAZARD_KIND[w]) for w, c, _ in words if w in HAZARD_KIND)
    firsts = {}
    for c, kind in hazards:
        firsts.setdefault(kind, c)
    for row in cells:
        for c, v in enumerate(row):
            if v in DAMAGE and not (c > 0 and row[c - 1] in DAMAGE):
                hazards.append((c, "grill" if v <= 482 else ("brambles" if v <= 485 else "spikes")))
    crowded = []
    for kind, c in sorted(firsts.items(), key=lambda kv: kv[1]):
        near = sorted((abs(oc - c), oc, other) for oc, other in hazards
                      if abs(oc - c) <= R["alone_cols"] and other != kind)
        near = [(oc, other) for _, oc, other in near]
        if near:
            crowded.append("%s at %d (%s at %d)" % (kind, c, near[0][1], near[0][0]))
    rule("first meetings", not crowded,
         "%d kinds; first met beside another hazard: %s"
         % (len(firsts), "; ".join(crowded) or "none"))
    return results


def report(results):
    lines = []
    for r in results:
        state = "holds" if r["ok"] else ("FAILS" if r["rule"] in ENFORCED else "fails (not enforced)")
        lines.append("%-15s %-21s %s" % (r["rule"], state, r["figure"]))
    return "\n".join(lines)


def main(argv):
    if len(argv) < 2:
        print("usage: stage_map_rules.py DUMP.txt [STAGE.tmx]", file=sys.stderr)
        return 2
    cells, words = read_dump(argv[1])
    notes = read_notes(argv[2]) if len(argv) > 2 else None
    results = check(cells, words, notes)
    print(report(results))
    broken = [r["rule"] for r in results if not r["ok"] and r["rule"] in ENFORCED]
    if broken:
        print("FAIL: map rules broken: " + ", ".join(broken))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
