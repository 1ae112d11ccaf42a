"""Checks the stage's design rules on qm-level-dump's output (see stage_rules.sh).
Usage: stage_rules.py dump.txt
"""
import sys

STAGE_WORDS = """kikuo kaede goal1 goal2 goal3 goal4 mogura mogura2 mogura3 banana syoka
sakka sakka2 maruta sakana ueki ueki2 hato hato2 hato3 hato4 ktekyum ktekyuh ctekyu
ctekyu2 lifthas lifthash suna mizu koen1 koen2 koen3""".split()
# Words the stage may use but need not (new scenery the map takes up in its own time).
OPTIONAL_WORDS = "kawa".split()
DEFEATABLE = set("banana sakka sakka2 maruta sakana ueki ueki2 hato hato2 hato3 hato4".split())
ONCE = "kikuo kaede goal1 goal2 goal3 goal4".split()

PURSUER_JUMP_ROWS = 4  # she rises about 138 px
PURSUER_ROWS = 3       # 66 px tall: three free rows above her floor
FRAMES_15_SECONDS = 900
SPEED = {"walk": 3, "pursuer": 4}  # px a frame in zone 1
ACCEL_FRAMES = 30      # she reaches 4 from 1 in 30 frames
MIN_DEFEATABLE = 30


def solid(v):
    return 0 <= v <= 539 or 900 <= v <= 905 or 960 <= v <= 965 or 1020 <= v <= 1025 \
        or 1080 <= v <= 1085 or v == -999


def collides(v):
    return solid(v) or 720 <= v <= 779


def read(path):
    cells, words = [], []
    for line in open(path, encoding="utf-8"):
        f = line.split()
        if f[0] == "row":
            cells.append([int(v) for v in f[2:]])
        elif f[0] == "word":
            words.append((f[1], int(f[2]), int(f[3])))
    return cells, words


def main():
    cells, words = read(sys.argv[1])
    rows, cols = len(cells), len(cells[0])
    fails = []
    col = {}
    for name, c, r in words:
        col.setdefault(name, []).append(c)

    # Words: all of them, the unique ones once.
    missing = [w for w in STAGE_WORDS if w not in col]
    if missing:
        fails.append("words never used: " + " ".join(missing))
    unknown = sorted({w for w, _, _ in words} - set(STAGE_WORDS) - set(OPTIONAL_WORDS))
    if unknown:
        fails.append("words that are no stage words: " + " ".join(unknown))
    for w in ONCE:
        if len(col.get(w, [])) != 1:
            fails.append("%s appears %d times" % (w, len(col.get(w, []))))
    if fails:
        print("FAIL: " + "; ".join(fails))
        sys.exit(1)
    one = {w: col[w][0] for w in ONCE}

    # Collision classes.
    values = {v for row in cells for v in row}
    classes = {
        "solid block": lambda v: 0 <= v <= 539,
        "one-way platform": lambda v: 720 <= v <= 779,
        "45-degree slope rising right": lambda v: 900 <= v <= 905,
        "45-degree slope rising left": lambda v: 960 <= v <= 965,
        "1-in-2 slope, lower half": lambda v: 1020 <= v <= 1025,
        "1-in-2 slope, upper half": lambda v: 1080 <= v <= 1085,
        "2-in-1 slope": lambda v: v == -999,
        "wading cell": lambda v: v in (450, 454),
        "damage cell": lambda v: 480 <= v <= 486,
    }
    for what, test in classes.items():
        if not any(test(v) for v in values):
            fails.append("no %s" % what)

    # Floorless gaps: a column open at the bottom is open all the way up.
    for c in range(cols):
        if not collides(cells[rows - 1][c]):
            high = [r for r in range(rows) if collides(cells[r][c])]
            if high:
                fails.append("column %d is a gap but row %d can catch a fall" % (c, high[0]))

    # Doors in order along the stage, door 4 at its end; the pursuer behind.
    doors = [one["goal%d" % n] for n in range(1, 5)]
    if doors != sorted(doors) or len(set(doors)) != 4:
        fails.append("doors out of order: columns %s" % doors)
    if doors[3] < cols - 16:
        fails.append("door 4 at column %d is not on the last screen" % doors[3])
    if not one["kaede"] < one["kikuo"]:
        fails.append("the pursuer does not start behind the player")

    # The pursuer's way along the ground: the top of each column's bottom run of
    # solid cells, no step up she cannot jump, room for her above it.
    def floor(c):
        r = rows - 1
        if not solid(cells[r][c]):
            return None
        while r > 0 and solid(cells[r - 1][c]):
            r -= 1
        return r

    prev = None
    for c in range(one["kaede"], doors[3] + 1):
        f = floor(c)
        if f is None:
            fails.append("the pursuer's way has no floor at column %d" % c)
            break
        if prev is not None and prev - f > PURSUER_JUMP_ROWS:
            fails.append("a wall of %d rows at column %d stops the pursuer" % (prev - f, c))
        blocked = [r for r in range(max(0, f - PURSUER_ROWS), f) if solid(cells[r][c])]
        if blocked:
            fails.append("no room for the pursuer over column %d (row %d)" % (c, blocked[0]))
        prev = f

    # Hazards to defeat on the way to door 4.
    n = sum(1 for w, c, _ in words if w in DEFEATABLE and one["kikuo"] <= c <= doors[3])
    if n < MIN_DEFEATABLE:
        fails.append("only %d hazards to defeat on the way to door 4" % n)

    # A real threat (flat-ground figures): standing still is caught within 15
    # seconds; walking is caught before door 1.
    lead = (one["kikuo"] - one["kaede"]) * 32
    if lead / SPEED["pursuer"] + ACCEL_FRAMES > FRAMES_15_SECONDS:
        fails.append("a player standing still is not caught within 15 seconds")
    gain = SPEED["pursuer"] - SPEED["walk"]
    walk_to_door1 = (doors[0] - one["kikuo"]) * 32 / SPEED["walk"]
    if lead / gain + ACCEL_FRAMES > walk_to_door1:
        fails.append("a walking player reaches door 1 before the pursuer")

    if fails:
        print("FAIL: %d rules broken: %s" % (len(fails), "; ".join(fails[:10])))
        sys.exit(1)
    print("stage rules hold: doors at columns %s, %d hazards to defeat on the way to door 4"
          % (doors, n))


if __name__ == "__main__":
    main()
