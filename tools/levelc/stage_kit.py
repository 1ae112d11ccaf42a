"""Building blocks for describing the stage: ground and blocks of a material
(tiled automatically into edges and corners), slopes, ponds, damage strips,
platforms, props and words. Map values follow data/csv/TILES.md.
"""
from tmx_writer import COLUMNS, ROWS

# Materials: the base cell of each 30-cell block.
GRASS, PAVED, BRICK, SAND, WOOD = 0, 60, 120, 180, 240
CONCRETE = 300  # the railway embankment's cast concrete (no slopes)
SLOPE_MATERIAL = {GRASS: 0, PAVED: 1, BRICK: 2, SAND: 3, WOOD: 4}

# One-way platforms: left, middle, right, single.
PLANK, GIRDER, BRANCH, AWNING, DECK = 720, 724, 728, 732, 736
BRIDGE, JETTY, STEPPING_STONE = 740, 744, 748
# Wading, damage and marker values.
POND_TOP, POND_PEBBLES, POND_FILL = 450, 454, 451
GRILL, BRAMBLE, SPIKES = 480, 483, 486
STEEP = -999          # 2-in-1 slope rising right, no picture
HIDDEN_WALL = 539     # solid, no picture
HIDDEN_DECK = 779     # one-way, no picture

# Props (pictures without collision): top-left cell, width, height.
TREE = (546, 3, 3)
LAMP = (549, 1, 3)
CLOCK = (570, 1, 3)
BIG_BUSH = (603, 3, 2)
PARK_SIGN = (621, 2, 2)
POST_BOX = (625, 1, 2)
VENDING = (627, 1, 2)
BUS_STOP = (629, 1, 2)
BUSH = (660, 2, 1)
SMALL_BUSH = (662, 1, 1)
BENCH = (670, 2, 1)
FENCE_L, FENCE_M, FENCE_R = (672, 1, 1), (673, 1, 1), (674, 1, 1)
DAISIES, BLUEBELLS, CLOVER = (675, 1, 1), (676, 1, 1), (677, 1, 1)
GRASS_TUFT, ROCK, ARROW = (678, 1, 1), (679, 1, 1), (680, 1, 1)
TRASH, HYDRANT, CONE = (683, 1, 1), (684, 1, 1), (686, 1, 1)
HEDGE_L, HEDGE_M, HEDGE_R = (691, 1, 1), (692, 1, 1), (693, 1, 1)
MUSHROOMS = (694, 1, 1)
PLANK_POST, GIRDER_POST, VINES = 780, 781, 782
# The zones' own scenery (tools/gen_world/tiles_scenery.cpp); the big ones are landmarks.
FOUNTAIN, PLAYGROUND = (1200, 8, 4), (1208, 10, 4)
FLOWER_BED, PINE, DRINKING_FOUNTAIN = (1218, 3, 1), (1221, 2, 4), (1223, 1, 2)
PARK_LAMP, SANDPIT = (1224, 1, 3), (1225, 3, 1)
BAKERY, BOOK_SHOP, STATION, SHRINE_GATE = (1440, 8, 6), (1448, 8, 6), (1456, 12, 7), (1468, 8, 6)
UTILITY_POLE, MENU_BOARD, NOODLE_SHOP = (1476, 1, 6), (1477, 1, 1), (1478, 6, 5)
REEDS, REEDS2 = (1920, 1, 2), (1921, 1, 2)
RAILING_L, RAILING_M, RAILING_R = 1922, 1923, 1924
BRIDGE_PIER, JETTY_POST = 1925, 1926
BOAT, RIVER_SIGN, WALL_KICK_SIGN = (1927, 3, 1), (1930, 1, 2), (1931, 1, 2)
WILLOW, STONE_LANTERN = (1932, 3, 4), (1935, 1, 2)
WALL_CAP, WALL_FILL = 840, 841
# Hazard tells (tools/gen_world/tiles_tells.cpp): drawn on the floor where a hidden
# hazard comes from, each for the hazard it warns of (the pacing tool reads this).
MOLEHILL, DRAIN_PUDDLE, DROP_CRATER = (2160, 1, 1), (2161, 3, 1), (2164, 3, 1)
FALLING_BALL_SIGN = (2168, 1, 2)
TELLS = {MOLEHILL: "mogura", DRAIN_PUDDLE: "syoka", DROP_CRATER: "tekyu",
         FALLING_BALL_SIGN: "tekyu"}
SLIDE_SIGN = (2167, 1, 2)
TUNNEL_TOP, TUNNEL_FILL, TUNNEL_DAMP, RAILS, TUNNEL_LAMP = 842, 843, 844, 845, 846


class Stage:
    def __init__(self):
        self.solid = [[None] * COLUMNS for _ in range(ROWS)]  # material or None
        self.fixed = {}  # (row, column) -> value that overrides the tiling
        self.words = []  # (word, column, row)
        self.notes = []  # (set piece, first column, last column): the map's notes layer

    # --- terrain -----------------------------------------------------------
    def ground(self, c0, c1, top, mat):
        """Solid ground of `mat` from row `top` down to the bottom, columns c0..c1."""
        for c in range(c0, c1 + 1):
            for r in range(ROWS):
                self.solid[r][c] = mat if r >= top else None
                self.fixed.pop((r, c), None)

    def block(self, c0, c1, r0, r1, mat):
        for c in range(c0, c1 + 1):
            for r in range(r0, r1 + 1):
                self.solid[r][c] = mat
                self.fixed.pop((r, c), None)

    def clear(self, c0, c1, r0=0, r1=ROWS - 1):
        for c in range(c0, c1 + 1):
            for r in range(r0, r1 + 1):
                self.solid[r][c] = None
                self.fixed.pop((r, c), None)

    def surface(self, c):
        """Top row of the ground in column c (the first solid cell from the top
        of the lowest solid run), or None for a gap."""
        r = ROWS - 1
        if self.solid[r][c] is None and (r, c) not in self.fixed:
            return None
        while r > 0 and (self.solid[r - 1][c] is not None or (r - 1, c) in self.fixed):
            r -= 1
        return r

    def set(self, c, r, value):
        self.solid[r][c] = None
        self.fixed[(r, c)] = value

    def slope_up(self, c, top, n, mat):
        """45-degree slope rising right over n columns from ground whose surface is
        row `top` at column c - 1; the ground beyond is n rows higher."""
        for i in range(n):
            col, row = c + i, top - 1 - i
            self.ground(col, col, row + 1, mat)
            self.set(col, row, 900 + SLOPE_MATERIAL[mat])

    def slope_down(self, c, top, n, mat):
        """45-degree slope falling right over n columns from surface row `top`."""
        for i in range(n):
            col, row = c + i, top + i
            self.ground(col, col, row + 1, mat)
            self.set(col, row, 960 + SLOPE_MATERIAL[mat])

    def gentle_up(self, c, top, n, mat):
        """1-in-2 slope rising right: n rows over 2n columns from surface row `top`."""
        for i in range(n):
            row = top - 1 - i
            for j, base in ((0, 1020), (1, 1080)):
                col = c + 2 * i + j
                self.ground(col, col, row + 1, mat)
                self.set(col, row, base + SLOPE_MATERIAL[mat])

    def steep_ramp(self, c, top):
        """The 2-in-1 slope: two stacked steep cells rise 64 px in one column,
        in front of a step two rows above the surface row `top`."""
        self.ground(c, c, top, self.solid[top][c] if self.solid[top][c] is not None else GRASS)
        self.set(c, top - 1, STEEP)
        self.set(c, top - 2, STEEP)

    def pond(self, c0, c1, top, mat, word=True):
        """A pond one row deep in ground whose surface is row `top`: wading cells
        on its bottom, the water picture over it (a "mizu" covers ten columns and is
        cut where the water under it ends)."""
        for c in range(c0, c1 + 1):
            self.ground(c, c, top + 1, mat)
            self.set(c, top + 1, POND_PEBBLES if (c - c0) % 3 == 1 else POND_TOP)
            self.set(c, top + 2, POND_FILL)
        if word:
            self.word("mizu", c0 + 4, top)

    def damage(self, c0, c1, top, kind):
        """A strip of damage cells flush with the surface row `top`."""
        for c in range(c0, c1 + 1):
            if kind == SPIKES:
                v = SPIKES
            else:
                v = kind + (0 if c == c0 else 2 if c == c1 else 1)
            self.set(c, top, v)

    def platform(self, c0, c1, row, kind, posts=0):
        """A one-way platform; `posts` rows of posts under its ends (planks, girders)."""
        if c0 == c1:
            self.set(c0, row, kind + 3)
        else:
            for c in range(c0, c1 + 1):
                self.set(c, row, kind + (0 if c == c0 else 2 if c == c1 else 1))
        post = {PLANK: PLANK_POST, GIRDER: GIRDER_POST, BRIDGE: BRIDGE_PIER,
                JETTY: JETTY_POST}.get(kind)
        if post:
            for r in range(row + 1, row + 1 + posts):
                for c in {c0, c1}:
                    if self.solid[r][c] is None and (r, c) not in self.fixed:
                        self.fixed[(r, c)] = post

    def prop(self, c, bottom, prop):
        """A prop whose bottom row sits in row `bottom` (just above the ground)."""
        cell, w, h = prop
        for dy in range(h):
            for dx in range(w):
                pos = (bottom - h + 1 + dy, c + dx)
                if self.solid[pos[0]][pos[1]] is None and pos not in self.fixed:
                    self.fixed[pos] = cell + dx + 60 * dy

    def railings(self, c0, c1, row):
        """A bridge's railings along row `row` (the row above its deck)."""
        for c in range(c0, c1 + 1):
            if self.solid[row][c] is None and (row, c) not in self.fixed:
                self.fixed[(row, c)] = RAILING_L if c == c0 else RAILING_R if c == c1 else RAILING_M

    def fence(self, c0, c1, bottom):
        for c in range(c0, c1 + 1):
            self.prop(c, bottom, FENCE_L if c == c0 else FENCE_R if c == c1 else FENCE_M)

    def hedge(self, c0, c1, bottom):
        for c in range(c0, c1 + 1):
            self.prop(c, bottom, HEDGE_L if c == c0 else HEDGE_R if c == c1 else HEDGE_M)

    def backwall(self, c0, c1, top, bottom):
        """A garden wall seen behind the play (no collision), capped at row `top`."""
        for c in range(c0, c1 + 1):
            for r in range(top, bottom + 1):
                if self.solid[r][c] is None and (r, c) not in self.fixed:
                    self.fixed[(r, c)] = WALL_CAP if r == top else WALL_FILL

    def word(self, name, c, r):
        self.words.append((name, c, r))

    def note(self, kind, c0, c1):
        """Names a use of a set piece, so that how often each is used can be counted."""
        self.notes.append((kind, c0, c1))

    # --- output --------------------------------------------------------------
    def _filled(self, r, c):
        if c < 0 or c >= COLUMNS:
            return True  # the map's ends read as more ground
        if r >= ROWS:
            return True
        if r < 0:
            return False
        if self.solid[r][c] is not None:
            return True
        v = self.fixed.get((r, c))
        # The steep slope has no picture: the tiles beside it keep their edges.
        return v is not None and (0 <= v < 540 or 900 <= v < 1100)

    def values(self):
        grid = [[-1] * COLUMNS for _ in range(ROWS)]
        for r in range(ROWS):
            for c in range(COLUMNS):
                mat = self.solid[r][c]
                if mat is not None:
                    grid[r][c] = mat + self._piece(r, c)
        for (r, c), v in self.fixed.items():
            grid[r][c] = v
        return grid

    def _piece(self, r, c):
        f = self._filled
        up, down, left, right = not f(r - 1, c), not f(r + 1, c), not f(r, c - 1), not f(r, c + 1)
        if up and down:
            return 19 if left and right else 16 if left else 18 if right else 17
        if up:
            if left and right:
                return 13
            if left:
                return 0
            if right:
                return 2
            return 20 if (c * 7 + r) % 11 == 0 else 1
        if down:
            return 15 if left and right else 6 if left else 8 if right else 7
        if left and right:
            return 14
        if left:
            return 3
        if right:
            return 5
        if not f(r - 1, c - 1):
            return 9
        if not f(r - 1, c + 1):
            return 10
        if not f(r + 1, c - 1):
            return 11
        if not f(r + 1, c + 1):
            return 12
        return 21 if (c * 13 + r * 7) % 17 == 0 else 22 if (c * 5 + r * 11) % 23 == 0 else 4
