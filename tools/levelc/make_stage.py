#!/usr/bin/env python3
"""Writes data/levels/stage.tmx, the stage's Tiled source, from the description
below. The .tmx is the committed source the build compiles; this script is one
way to write it, Tiled is the other (re-running the script overwrites edits made
in Tiled).

Usage: tools/levelc/make_stage.py [out.tmx]

Layout (columns): zone 1, the park, 0-511 (the pursuer runs up to 4 px a frame);
zone 2, the shopping street, 512-825 (5); zone 3, the riverside, 826-1151 (6).
The base ground's surface is row 34; the camera shows about rows 25-37 there.
The pursuer's way along the ground stays open to door 4: no floorless gaps,
no wall over three rows. Lifts and wall-kick shafts sit on raised side ways
above the street, so a fall lands back on the main way.
"""
import os
import sys

from stage_kit import *  # noqa: F401,F403
from tmx_writer import write_tmx

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
S = 34  # surface row of the base ground
ON = S - 1  # the row just above the base ground, where standing things are placed


def supports(st, columns, post):
    """Posts (pictures only) under a structure standing over the street, from the
    row below it down to the ground: the way beneath stays open."""
    for c in columns:
        r = 0
        while st.solid[r][c] is None:
            r += 1
        while st.solid[r][c] is not None:
            r += 1
        while r < S:
            st.fixed[(r, c)] = post
            r += 1


def mole(st, word, c, row=ON):
    """A mole that starts under the ground (mogura2 rises and sinks, mogura3 rises
    once), its molehill drawn where it comes up: seen long before it can hurt."""
    st.prop(c, row, MOLEHILL)
    st.word(word, c, row)


def jet(st, c):
    """A water jet bursting from a drain in the ground, its puddle drawn round the
    drain whether the jet is up or down."""
    st.prop(c - 1, ON, DRAIN_PUDDLE)
    st.word("syoka", c, S + 3)


def dropper(st, word, c, row, floors):
    """Iron balls dropped from above the screen at column c; a crater on each
    floor row they fall through shows where."""
    for f in floors:
        st.prop(c - 1, f - 1, DROP_CRATER)
    st.word(word, c, row)


def shelf(st, c0, c1, kind, peels):
    """A one-way shelf three rows over the main way with a row of peels on it: a
    side way that rewards a slide with defeats."""
    st.note("peel deck", c0, c1)
    st.platform(c0, c1, S - 3, kind)
    for c in peels:
        st.word("banana", c, S - 4)


def posts(st, columns, row, post=PLANK_POST):
    """Posts (pictures only) under a one-way deck in `row`, down to the ground."""
    for c in columns:
        r = row + 1
        while r < S and st.solid[r][c] is None and (r, c) not in st.fixed:
            st.fixed[(r, c)] = post
            r += 1


CANOPY = (274, 331)  # the walkway on from the fort's roof, level with it
# Its gap, crossed on a swinging lift: the lift's far swing is beyond a dash's
# jump from the near end, its near swing a step from it, so the lift is ridden.
CANOPY_GAP = (296, 304)
CANOPY_LIFT = 300


def canopy_walk(st):
    """The park's upper way: from the plank over the pond a hop to the slab, a
    step to the fort's roof and on along a walkway in the trees to the hill. It
    never touches the ground and beats the fort's passage below by seconds; peels
    on the roof pay a slide, a pigeon hovers over the walk. Every deck sits out of
    reach of a jump from the ground, so the way below plays as before."""
    c0, c1 = CANOPY
    g0, g1 = CANOPY_GAP
    st.note("canopy walk", 233, c1)
    st.platform(254, 257, S - 5, DECK)
    posts(st, (254, 257), S - 5)
    st.platform(c0, g0 - 1, S - 7, DECK)
    st.platform(g1 + 1, c1, S - 7, DECK)
    posts(st, (277, 285, 293, g1 + 1, 317, 324, c1), S - 7)
    # Over the gap a swinging lift, the first: waiting for it lets her close in.
    st.word("lifthas", CANOPY_LIFT, S - 10)
    for c in (261, 263, 265):
        st.word("banana", c, S - 8)
    st.word("banana", 280, S - 8)
    st.word("banana", 282, S - 8)
    st.word("hato4", 318, S - 11)


def park(st):
    """Zone 1: teaches one thing at a time, with rests between."""
    st.ground(0, 511, S, GRASS)

    # 0-79: the park entrance and its playground, on screen at the start; the
    # pursuer starts five cells behind the player, in view when the clock starts.
    st.word("kaede", 51, ON)
    st.prop(7, ON, PARK_SIGN)
    st.prop(12, ON, TREE)
    st.prop(20, ON, LAMP)
    st.prop(26, ON, TREE)
    st.prop(34, ON, PARK_LAMP)
    st.prop(37, ON, SANDPIT)
    st.prop(41, ON, BENCH)
    st.prop(44, ON, PLAYGROUND)
    st.prop(55, ON, DRINKING_FOUNTAIN)
    st.word("koen1", 58, S - 7)
    st.block(66, 67, ON, ON, GRASS)  # a low hedge wall she hops
    st.prop(72, ON, BIG_BUSH)
    st.prop(76, ON, DAISIES)

    # 80-109: walk. A gentle rise and a step down.
    st.word("kikuo", 56, ON)
    st.prop(84, ON, ARROW)
    st.prop(87, ON, BLUEBELLS)
    st.gentle_up(92, S, 1, GRASS)
    st.ground(94, 101, S - 1, GRASS)
    st.slope_down(102, S - 1, 1, GRASS)
    st.prop(96, S - 2, BUSH)
    st.prop(99, S - 2, CLOVER)
    st.prop(106, ON, LAMP)

    # 110-139: jump. Steps of one and two rows, a trench four wide, a plank deck.
    st.ground(112, 117, S - 1, GRASS)
    st.ground(118, 121, S - 2, GRASS)
    st.prop(119, S - 3, MUSHROOMS)
    st.ground(126, 129, S + 2, GRASS)
    st.platform(133, 137, S - 3, PLANK, posts=2)
    st.prop(135, S - 4, DAISIES)
    st.platform(138, 144, S - 3, DECK)

    # 140-179: dash. A long meadow to build speed, then a trench seven wide.
    st.prop(145, ON, PINE)
    st.prop(152, ON, GRASS_TUFT)
    st.prop(157, ON, ARROW)
    st.ground(160, 166, S + 2, GRASS)
    st.prop(170, ON, BUSH)
    st.prop(175, ON, LAMP)

    # 180-214: the first hazards, one at a time: a mole, a peel, a popping mole.
    st.word("mogura", 184, ON)
    st.prop(190, ON, SMALL_BUSH)
    st.word("banana", 198, ON)
    st.prop(203, ON, ROCK)
    mole(st, "mogura2", 212)
    st.prop(211, ON, BENCH)

    # 215-249: the fountain plaza: a ball bounces off a crate and rolls on ahead,
    # into a pond under a plank bridge. Rolling at a dashing player it closed
    # 8 px a frame and gave under half a second; rolling away it is seen for long.
    st.word("koen2", 224, S - 7)
    st.block(228, 228, ON, ON, WOOD)
    st.word("sakka", 229, ON)
    st.prop(215, ON, FOUNTAIN)
    st.prop(225, ON, FLOWER_BED)
    st.prop(230, ON, LAMP)
    st.pond(234, 243, S, GRASS)
    st.platform(233, 244, S - 3, PLANK, posts=2)
    st.prop(247, ON, BENCH)

    # 250-289: the first slide: one peel under a short slab in the open, then the
    # wooden fort's passage, too low to jump in, with three peels to slide through.
    st.block(249, 252, S - 4, S - 4, WOOD)
    st.word("banana", 250, ON)
    st.block(258, 273, S - 7, S - 4, WOOD)
    for c in (258, 273):
        st.fixed[(S - 3, c)] = PLANK_POST
        st.fixed[(S - 2, c)] = PLANK_POST
        st.fixed[(S - 1, c)] = PLANK_POST
    for c in (262, 266, 270):
        st.word("banana", c, ON)
    st.prop(259, S - 8, DAISIES)
    st.prop(268, S - 8, SMALL_BUSH)
    st.prop(278, ON, TREE)
    st.damage(284, 286, S, BRAMBLE)
    canopy_walk(st)

    # 290-329: stomp. A pigeon hovering over a walker's head, one flying in, one
    # hovering at the waist under the walkway (a bobbing one there rose into the
    # walkway's way with a quarter of a second to see it).
    st.word("hato4", 300, S - 4)
    st.prop(304, ON, PINE)
    st.word("hato", 314, S - 2)
    st.word("hato4", 324, S - 2)
    st.prop(327, ON, GRASS_TUFT)

    # 330-364: a hill; a log tipped off a stump rolls down its far side ahead of
    # the player (rolling down at a dashing player it gave under half a second).
    st.slope_up(332, S, 4, GRASS)
    st.ground(336, 349, S - 4, GRASS)
    st.slope_down(350, S - 4, 4, GRASS)
    st.prop(338, S - 5, TREE)
    st.block(346, 346, S - 5, S - 5, WOOD)
    st.word("maruta", 347, S - 5)
    st.note("log off a rise", 332, 353)
    st.prop(358, ON, MUSHROOMS)
    shelf(st, 359, 365, DECK, range(361, 365))

    # 365-379: a water jet from a drain; pass while it is down.
    st.prop(366, ON, LAMP)
    jet(st, 378)
    st.prop(373, ON, SMALL_BUSH)

    # 380-439: the playground and door 1. Decks above hold a bonus; the way
    # below has a mole that pops up once.
    st.platform(384, 389, S - 3, DECK)
    st.platform(392, 397, S - 6, DECK)
    st.word("banana", 393, S - 7)
    st.word("hato4", 396, S - 10)
    mole(st, "mogura3", 410)
    st.prop(414, ON, BENCH)
    st.prop(422, ON, PARK_SIGN)
    st.prop(426, ON, PARK_LAMP)
    st.word("goal1", 430, ON)
    st.prop(434, ON, LAMP)
    st.prop(436, ON, DAISIES)
    st.platform(437, 445, S - 3, DECK)

    # 440-511: past door 1 the park asks for two things at once.
    st.platform(446, 450, S - 4, BRANCH)
    st.fixed[(S - 3, 446)] = VINES
    st.word("ueki", 448, S - 5)
    st.ground(464, 470, S - 3, GRASS)
    st.word("banana", 467, S - 4)
    st.slope_down(471, S - 3, 3, GRASS)
    st.word("hato4", 484, S - 2)  # at the waist: slide under or jump
    st.prop(490, ON, TREE)
    st.damage(496, 497, S, BRAMBLE)
    st.hedge(502, 509, ON)


UNDERPASS = (564, 604)  # the slope down and the way up included
UNDERPASS_WATER = 34  # columns of flooded floor: the wade that lets the pursuer close in
# Crates stranded in the water, each a row high: a wading hop gets onto one, so the
# long wade asks for a move every few seconds and a crate's top is walked, not waded.
UNDERPASS_CRATES = ((571, 571), (575, 575), (579, 580), (584, 584), (588, 588), (592, 593),
                    (597, 597))


def underpass(st):
    """The station's railway embankment crosses the street; the street dips under
    it through a flooded underpass. Its roof stops a jump over the water, so the
    player wades at a third of a walk while the pursuer, who ignores water, runs
    on: the street's catch-up beat. Its roof stands four rows over the water, so a
    wading hop clears a crate."""
    c0, c1 = UNDERPASS
    st.note("flooded underpass", c0, c1)
    st.slope_down(c0, S, 3, PAVED)
    st.ground(c0 + 3, c1 - 3, S + 3, PAVED)
    st.slope_up(c1 - 2, S + 3, 1, PAVED)
    st.ground(c1 - 1, c1 - 1, S + 2, PAVED)
    st.steep_ramp(c1, S + 2)
    w0 = c0 + 3
    for c in range(w0, w0 + UNDERPASS_WATER):
        st.set(c, S + 3, POND_PEBBLES if (c - w0) % 3 == 1 else POND_TOP)
        st.set(c, S + 4, POND_FILL)
    # Water pictures ten columns wide; the last is cut where the water ends.
    for c in range(w0 + 4, w0 + UNDERPASS_WATER + 4, 10):
        st.word("mizu", c, S + 2)
    # The embankment: over the dry ends of the slopes it would stop a head. Inside,
    # the underpass's tiled walls hide the street behind; rails run along its top.
    st.block(c0 + 4, c1 - 4, S - 6, S - 2, CONCRETE)
    for a, b in UNDERPASS_CRATES:
        st.block(a, b, S + 2, S + 2, WOOD)
    for c in range(c0 + 4, c1 - 3):
        top = TUNNEL_LAMP if (c - c0) % 5 == 2 else TUNNEL_TOP
        for r, wall in ((S - 1, top), (S, TUNNEL_FILL), (S + 1, TUNNEL_FILL),
                        (S + 2, TUNNEL_DAMP)):
            if st.solid[r][c] is None and (r, c) not in st.fixed:
                st.fixed[(r, c)] = wall
    # Station decks level with its top at both ends: a jump from the last awning
    # reaches the first, a dry way over the water for a player who looks up. They
    # sit above any jump from the street, so the wade stays the way for the rest.
    st.platform(c0 - 1, c0 + 3, S - 6, DECK)
    st.platform(c1 - 3, c1 + 1, S - 6, DECK)
    # Peels along the top in fours of three, two cells apart: one slide takes a
    # three, so the dry way pays in defeats too.
    st.note("embankment peels", c0 + 4, c1 - 4)
    for g in range(c0 + 6, c1 - 5, 8):
        for c in (g, g + 2, g + 4):
            st.word("banana", c, S - 7)
    st.prop(c0 + 1, S - 7, LAMP)
    st.prop(c1 - 1, S - 7, LAMP)
    st.prop(c0 + 16, S - 7, STATION)
    for c in range(c0 + 4, c1 - 3):
        st.prop(c, S - 7, (RAILS, 1, 1))


def street(st):
    """Zone 2: hazards combine; pots fall from awnings, a building site, two
    raised side ways (a wall-kick shaft, a lift) over the street, door 2."""
    st.ground(512, 825, S, PAVED)

    # 512-529: the street's start, the school behind it.
    st.word("koen3", 522, S - 7)
    st.prop(513, ON, LAMP)
    st.prop(516, ON, BUS_STOP)
    st.prop(529, ON, POST_BOX)

    # 530-569: shops with awnings; pots on the awnings drop on a walker.
    for c0, front in ((532, BAKERY), (544, BOOK_SHOP), (556, NOODLE_SHOP)):
        st.platform(c0, c0 + 5, S - 3, AWNING)
        st.prop(c0 - 1 if front[1] == 8 else c0, ON, front)
    st.prop(539, ON, MENU_BOARD)
    st.prop(551, ON, UTILITY_POLE)
    st.word("ueki", 535, S - 4)
    st.word("ueki2", 547, S - 4)
    st.prop(541, ON, VENDING)
    st.word("banana", 559, ON)
    st.prop(563, ON, TRASH)
    st.word("hato4", 562, S - 2)  # hovering: flying in at a dash it gave 0.38 s

    # 564-604: the station's flooded underpass, out by a steep kerb ramp.
    underpass(st)
    st.prop(605, ON, HYDRANT)
    # Out of the water the player walks: a ball rolling at him here is in view
    # for half a second (under the awnings, at a full dash, it gave 0.38 s).
    st.word("sakka", 610, ON)  # it turns at the kerb and rolls on ahead

    # 600-649: the building site: girders with a bonus, a wrecking ball, then
    # dropped iron balls, each met alone.
    st.platform(606, 611, S - 3, GIRDER, posts=2)
    st.platform(614, 619, S - 6, GIRDER, posts=5)
    st.block(612, 612, ON, ON, WOOD)  # the site's crates: a hop each at a dash
    st.prop(621, ON, CONE)
    # The site's scaffold runs on at the girders' height to the shelf: the dry
    # way over the underpass goes on above the dropper, past the chain ball.
    st.platform(621, 646, S - 6, GIRDER, posts=5)
    st.word("ktekyuh", 624, S - 5)
    st.prop(631, ON, CONE)
    st.prop(643, ON, UTILITY_POLE)
    dropper(st, "ctekyu2", 637, S - 7, (S - 6, S))
    shelf(st, 649, 656, AWNING, range(651, 656))

    # 650-699: side way 1. A pillar and a building stand over the street; between
    # them a shaft three cells wide climbs by wall kicks to the roof (six rows up),
    # where pigeons wait, one hovering, one swaying along the roof (up there the
    # player comes out of the shaft slowly). Under the building the street is low.
    st.block(657, 658, S - 11, S - 4, BRICK)
    st.block(662, 676, S - 6, S - 4, BRICK)
    supports(st, (657, 658, 662, 676), GIRDER_POST)
    st.word("hato4", 666, S - 10)
    st.word("hato3", 673, S - 10)
    st.word("banana", 670, S - 7)
    st.block(679, 679, ON, ON, WOOD)
    st.prop(680, ON, LAMP)
    st.prop(684, ON, CLOCK)
    st.damage(686, 688, S, GRILL)
    st.prop(691, ON, TRASH)

    # 696-739: side way 2. Awnings lead up to a footbridge; its gap of nine cells
    # is crossed on a swinging lift (its far swing is beyond a dash's jump from
    # the near end, a step from the far one): the street's second catch-up beat.
    # The far side stands higher, out of her reach from the street: she waits
    # below, and the player runs its length to drop ahead of her.
    st.note("footbridge lift", 695, 734)
    st.platform(695, 699, S - 3, AWNING)
    st.block(700, 712, S - 5, S - 4, BRICK)
    supports(st, (700, 712), GIRDER_POST)  # the footbridge stands on posts
    st.word("banana", 706, ON)  # under the footbridge: the ground way slides it
    st.word("lifthas", 717, S - 8)
    st.block(722, 734, S - 7, S - 6, BRICK)
    supports(st, (722, 734), GIRDER_POST)
    st.word("hato4", 729, S - 10)
    st.prop(738, ON, HYDRANT)
    st.prop(748, ON, UTILITY_POLE)

    # 740-799: the street's hardest stretch, then door 2 at a shop.
    # Nothing waits where the drop from the footbridge lands: the view comes down
    # with the player, and a pigeon there was seen as he landed by it.
    st.block(751, 751, ON, ON, BRICK)  # planters: each ball bounces off one, away
    st.word("sakka", 752, ON)
    st.word("banana", 756, ON)
    st.platform(760, 765, S - 3, AWNING)
    st.backwall(760, 765, S - 2, ON)
    st.word("ueki", 762, S - 4)
    mole(st, "mogura2", 769)
    st.block(777, 777, ON, ON, BRICK)
    st.word("sakka2", 778, ON)
    st.backwall(787, 797, S - 5, ON)
    st.prop(786, ON, LAMP)
    st.word("goal2", 792, ON)
    st.prop(798, ON, LAMP)

    # 800-825: a run to the river under the shrine's gate: two pigeons hovering, one
    # at the waist to slide under or stomp, one over the head to stomp for a defeat.
    # Hovering, each is in view for the whole run up to it (flying in at a full dash
    # they gave under half a second).
    st.word("hato4", 808, S - 2)
    st.prop(802, ON, MENU_BOARD)
    st.prop(811, ON, SHRINE_GATE)
    st.word("hato4", 819, S - 4)
    st.prop(823, ON, CONE)


LIFT = 917  # the lift's anchor column (it swings three columns each way)
LIFT_ROW = S - 10  # its anchor row: at the bottom of its swing it rides 7 rows up
TOWER = (923, 928)  # the lookout, door 3 on its roof
ROOF = S - 12  # a jump reaches it from the lift only near the top of a swing
POND = (934, 953)  # the wide pond under the boardwalk


def boardwalk(st):
    """The upper way over the riverside: the lift up to the lookout (door 3), the
    lookout's far side a wall-kick shaft for those who come by the ground, then
    the boardwalk over the wide pond, the chain ball and the pigeons' beach,
    stepping down to the sand. Everything ridden or stood on up there is at least
    seven rows over the sand, out of the pursuer's jump; the ground beneath keeps
    her way open, and the wade makes it the slow way."""
    st.note("lift to the lookout", 903, TOWER[1])
    st.platform(903, 906, S - 3, PLANK, posts=2)
    st.block(907, 912, S - 7, S - 4, WOOD)  # the stand the lift is boarded from
    st.word("lifthash", LIFT, LIFT_ROW)
    st.pond(913, 921, S, SAND, word=False)
    st.platform(913, 921, S, PLANK)
    st.word("sakana", 917, S + 1)

    # The lookout: a roof on stilts, just over the lift's highest reach, so it is
    # reached from the top of a swing. Only its far side comes down as a wall: with
    # a pillar it makes a shaft three wide for those who come by the ground, signed
    # at its foot; the roof overhangs that wall, so the pursuer, who jumps again
    # whenever she falls against a wall, cannot climb onto it from below the lift.
    t0, t1 = TOWER
    st.block(t0, t1, ROOF, ROOF + 1, WOOD)
    st.block(t1 - 1, t1, ROOF + 2, S - 4, WOOD)
    st.word("goal3", t0 + 3, ROOF - 1)
    st.block(t1 + 4, t1 + 5, ROOF, S - 4, WOOD)
    supports(st, (t0, t0 + 2, t1 - 1, t1, t1 + 4, t1 + 5), PLANK_POST)
    # Iron balls rain down the shaft from the cliffs: a climber times them, and
    # so does a jump from the roof over to the pillar (the pursuer waits below).
    # Their crater marks the shaft's floor; the sign stands under the door.
    dropper(st, "ctekyu", t1 + 2, ROOF - 4, (S,))
    st.prop(t1, ROOF - 1, FALLING_BALL_SIGN)  # seen from the roof and the lift
    st.prop(t0 + 3, ON, WALL_KICK_SIGN)

    # The pond below is wider than a dash jumps, so the ground way wades half of
    # it at a third of a walk; the boardwalk passes over with peels. Nothing under
    # the boardwalk is solid: the pursuer, who jumps again whenever she falls
    # against a wall, finds no wall there to climb.
    p0, p1 = POND
    st.note("wide pond", p0, p1)
    st.pond(p0, p1, S, SAND, word=False)
    for c in range(p0 + 4, p1 - 4, 10):
        st.word("mizu", c, S)
    st.prop(p0 + 7, S, BOAT)
    st.word("sakana", p0 + 14, S + 1)
    st.note("boardwalk", 935, 1006)
    # Low dunes under it (first: ground clears a column): the pursuer runs their
    # slopes slower than the player runs the boardwalk, so the lead the lift cost
    # is partly won back up there.
    for c in range(955, 989, 7):
        st.slope_up(c, S, 2, SAND)
        st.ground(c + 2, c + 3, S - 2, SAND)
        st.slope_down(c + 4, S - 2, 2, SAND)
    decks = ((935, 950, S - 10), (953, 966, S - 10), (969, 988, S - 10), (991, 998, S - 8),
             (1001, 1006, S - 5))
    for c0, c1, row in decks:
        st.platform(c0, c1, row, PLANK)  # the riverside's own planking, not the park's decks
        stilts(st, (c0, c1), row)
    # Peels well inside the decks: a jump over one lands before the next gap.
    for c in (942, 957, 974, 981):
        st.word("banana", c, S - 11)
    # Below: the chain ball, and pigeons flying in along the sand.
    st.word("ktekyuh", 975, S - 4)
    # Over the pond a second, turning the other way, dips into the water: its top
    # stays more than two cells under the boardwalk's floor.
    st.word("ktekyum", 944, S - 3)
    st.prop(968, ON, ROCK)
    st.word("hato", 984, S - 2)
    st.word("hato", 992, S - 3)
    st.prop(989, ON, LAMP)
    st.word("suna", 955, ON)
    st.prop(1016, ON, GRASS_TUFT)
    st.prop(1019, ON, WILLOW)
    st.prop(1057, ON, BUSH)
    st.prop(1070, ON, STONE_LANTERN)
    st.prop(1077, ON, BENCH)


def stilts(st, columns, row):
    """Posts (pictures only) from under a deck at `row` down to whatever stands
    below its end columns."""
    for c in columns:
        r = row + 1
        while r < S and st.solid[r][c] is None and (r, c) not in st.fixed:
            st.fixed[(r, c)] = PLANK_POST
            r += 1


RIVER = (1084, 1129)  # columns of water
BRIDGE_GAP = (1095, 1097)  # the footbridge's missing span: a jump up to the next
BRIDGE_SPANS = ((1082, 1094, S - 2), (1098, 1102, S - 4), (1104, 1111, S - 7),
                (1114, 1120, S - 7), (1123, 1129, S - 7))
HIGH = S - 7  # the high span and the landing stage: out of the pursuer's jump


def river(st):
    """The river, the riverside's landmark: shallows with fish under a footbridge
    that climbs in steps to a high span; one span is gone, its stepping stones
    left in the water; door 4 on the landing stage beyond."""
    c0, c1 = RIVER
    g0, g1 = BRIDGE_GAP
    st.note("river", c0, c1)
    for c in range(c0, c1 + 1):
        st.ground(c, c, S + 1, SAND)
        st.set(c, S + 1, POND_PEBBLES if (c - c0) % 3 == 1 else POND_TOP)
        st.set(c, S + 2, POND_FILL)
    for c in range(c0 + 4, c1 + 4, 10):  # the last picture is cut at the far bank
        st.word("mizu", c, S)
    # The footbridge climbs in steps to a high span (out of the pursuer's jump
    # from the water) that runs on to the landing stage; the span before the
    # steps is gone, its stepping stones left in the water for whoever falls.
    for b0, b1, row in BRIDGE_SPANS:
        st.platform(b0, b1, row, BRIDGE, posts=S - row)
        st.railings(b0, b1, row - 1)
    for c in (g0 + 1, g0 + 2):
        st.set(c, S, STEPPING_STONE)
    st.prop(c0 + 1, S, BOAT)
    st.word("sakana", c0 + 6, S + 1)
    st.word("sakana", c1 - 12, S + 1)
    # The last stretch asks for the most (eight moves in its last 50 columns):
    # steps up, peels, a pigeon bobbing at head height on the high span and one
    # hovering over it to stomp, missing planks, the landing stage's peel.
    st.word("banana", c0 + 3, S - 3)
    st.word("banana", c0 + 23, HIGH - 1)
    st.word("hato2", c0 + 33, HIGH - 2)
    st.word("banana", c0 + 26, HIGH - 1)
    st.word("hato4", c0 + 42, HIGH - 3)
    for c, row, reeds in ((c0 - 4, ON, REEDS), (c0 - 3, ON, REEDS2), (g0 + 5, S, REEDS),
                          (c1 - 1, S, REEDS2)):
        st.prop(c, row, reeds)
    st.prop(c0 - 6, ON, RIVER_SIGN)
    # The landing stage: a wooden deck on tall posts over the far bank, level
    # with the high span, door 4 on it.
    st.platform(c1 + 1, 1151, HIGH, JETTY)
    for c in range(c1 + 2, 1151, 4):
        for r in range(HIGH + 1, S):
            st.fixed[(r, c)] = JETTY_POST
    st.word("banana", c1 + 5, HIGH - 1)
    st.word("goal4", 1140, HIGH - 1)
    st.prop(1146, HIGH - 1, LAMP)


def riverside(st):
    """Zone 3: the pursuer runs as fast as a full dash; dash, slide, dive kick;
    a lift up to the lookout (door 3, also climbed by wall kicks) and the
    boardwalk beyond, door 4 at the end."""
    st.ground(826, 1151, S, SAND)

    # 826-859: the beach. A pond under a pier; a fish leaps through the pier.
    st.word("suna", 832, ON)
    st.prop(836, ON, ROCK)
    st.pond(841, 850, S, SAND)
    st.note("pond fish plank", 840, 851)
    st.platform(840, 851, S - 3, PLANK, posts=2)
    st.word("sakana", 846, S)
    st.prop(855, ON, GRASS_TUFT)
    st.platform(858, 868, S - 3, PLANK, posts=2)

    # 860-899: a trench four rows deep, bridged but for its first four columns:
    # a dash jumps onto the bridge; a player after defeats drops in for a peel
    # and a ball under it. The pursuer runs through and jumps out.
    st.ground(870, 883, S + 4, SAND)
    st.platform(874, 883, S, PLANK)
    st.word("banana", 877, S + 3)
    st.word("sakka", 881, S + 3)
    st.word("suna", 890, ON)
    st.prop(896, ON, ROCK)

    # 900-1006: the lookout and the boardwalk, the riverside's upper way. Planks
    # and a wooden stand lead up to a swinging lift (too high for the pursuer to
    # reach, so riding it is where she closes in); it carries the player to the
    # lookout's roof and door 3, then the boardwalk runs on high over a pond
    # too wide to jump, which makes the ground below a slow wade.
    boardwalk(st)

    # 1020-1079: a dune with a peel on top, a pond under a low bridge with a fish,
    # spikes, a bobbing pigeon.
    st.slope_up(1024, S, 3, SAND)
    st.ground(1027, 1036, S - 3, SAND)
    st.slope_down(1037, S - 3, 3, SAND)
    st.word("suna", 1030, S - 4)
    st.word("banana", 1033, S - 4)
    st.pond(1044, 1053, S, SAND)
    st.note("pond plank", 1043, 1054)
    st.platform(1043, 1054, S - 2, PLANK, posts=1)
    st.damage(1060, 1060, S, SPIKES)
    st.damage(1061, 1061, S, SPIKES)
    st.word("hato2", 1067, S - 5)

    river(st)


# Each zone's backdrop (a picture of the background sheet) from its first column.
# The street changes its shops twice: inside the underpass and at the footbridge,
# where the buildings in front hide the cross-fade.
BACKDROPS = ((0, 14), (512, 15), (585, 17), (703, 18), (826, 16))


def build():
    st = Stage()
    park(st)
    street(st)
    riverside(st)
    return st


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "levels", "stage.tmx")
    st = build()
    write_tmx(out, st.values(), st.words, st.notes, BACKDROPS)


if __name__ == "__main__":
    main()
