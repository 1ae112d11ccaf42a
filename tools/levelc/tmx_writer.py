"""Writes a stage as a Tiled 1.8 map: the tilesets the stage source uses, one
CSV tile layer of map values and one object layer of level words.

Imported by make_stage.py; kept apart so the stage description stays readable.
"""
import os
import re
from xml.sax.saxutils import quoteattr

COLUMNS, ROWS, TILE = 1152, 40, 32
HERE = os.path.dirname(os.path.abspath(__file__))

# Paths as seen from data/levels/: the build writes the pictures.
GAZO = "../../build/data/gazo/"
MARKERS = "../../build/tiled/markers.png"

# Object sheets, in the order of words.cpp's Sheet enum: name, file, cell size, columns, rows.
SHEETS = {
    "K": ("chara", "キャラ.png", 96, 96, 16, 10),
    "S": ("items", "小物.png", 32, 32, 16, 12),
    "G": ("huge", "巨大.png", 320, 320, 5, 3),
    "B": ("scenery", "背景.png", 512, 448, 4, 5),
}
# The marker tiles of markers.h, in tile order.
MARKER_VALUES = [-999, 539, 779]
FLIP_X = 0x80000000


def word_pictures():
    """Each stage word's picture (sheet letter, cell, mirrored), read from the
    compiler's own word table so the two never disagree."""
    text = open(os.path.join(HERE, "words.cpp"), encoding="utf-8").read()
    pics = {}
    for m in re.finditer(r'\{"(\w+)", true, (?:true|false), ([KSGB]), (\d+), (true|false),', text):
        pics[m.group(1)] = (m.group(2), int(m.group(3)), m.group(4) == "true")
    return pics


def write_tmx(path, values, words, notes=(), backdrops=None):
    """values: ROWS lists of COLUMNS ints (-1 empty); words: (word, column, row);
    notes: (set piece, first column, last column), rectangles of a `notes` layer
    the stage compiler skips; backdrops: (first column, background picture) of
    each zone's backdrop, written as the map property `backdrops`."""
    first = {"map": 1, "markers": 1 + 3600}
    gid = first["markers"] + len(MARKER_VALUES)
    for key in "KSGB":
        first[key] = gid
        gid += SHEETS[key][4] * SHEETS[key][5]

    def tile_gid(v):
        if v == -1:
            return 0
        if 0 <= v < 3600:
            return first["map"] + v
        return first["markers"] + MARKER_VALUES.index(v)

    pics = word_pictures()
    out = ['<?xml version="1.0" encoding="UTF-8"?>']
    out.append('<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" '
               'renderorder="right-down" width="%d" height="%d" tilewidth="32" tileheight="32" '
               'infinite="0" backgroundcolor="#80ffff" nextlayerid="4" nextobjectid="%d">'
               % (COLUMNS, ROWS, len(words) + len(notes) + 1))
    if backdrops:
        out.append(' <properties>')
        out.append('  <property name="backdrops" value="%s"/>'
                   % ",".join("%d:%d" % b for b in backdrops))
        out.append(' </properties>')
    out.append(' <tileset firstgid="1" name="map" tilewidth="32" tileheight="32" '
               'tilecount="3600" columns="60">')
    out.append('  <properties>')
    out.append('   <property name="firstvalue" type="int" value="0"/>')
    out.append('  </properties>')
    out.append('  <image source=%s width="1920" height="1920"/>' % quoteattr(GAZO + "マップ.png"))
    out.append(' </tileset>')
    out.append(' <tileset firstgid="%d" name="markers" tilewidth="32" tileheight="32" '
               'tilecount="%d" columns="%d">' % (first["markers"], len(MARKER_VALUES), len(MARKER_VALUES)))
    out.append('  <image source=%s width="%d" height="32"/>' % (quoteattr(MARKERS), 32 * len(MARKER_VALUES)))
    for i, v in enumerate(MARKER_VALUES):
        out.append('  <tile id="%d">' % i)
        out.append('   <properties>')
        out.append('    <property name="value" type="int" value="%d"/>' % v)
        out.append('   </properties>')
        out.append('  </tile>')
    out.append(' </tileset>')
    for key in "KSGB":
        name, file, w, h, cols, rows = SHEETS[key]
        out.append(' <tileset firstgid="%d" name="%s" tilewidth="%d" tileheight="%d" '
                   'tilecount="%d" columns="%d">' % (first[key], name, w, h, cols * rows, cols))
        out.append('  <image source=%s width="%d" height="%d"/>'
                   % (quoteattr(GAZO + file), w * cols, h * rows))
        out.append(' </tileset>')
    out.append(' <layer id="1" name="map" width="%d" height="%d">' % (COLUMNS, ROWS))
    out.append('  <data encoding="csv">')
    lines = [",".join(str(tile_gid(v)) for v in row) for row in values]
    out.append(",\n".join(lines))
    out.append('</data>')
    out.append(' </layer>')
    out.append(' <objectgroup id="2" name="words">')
    for i, (word, col, row) in enumerate(words, start=1):
        sheet, cell, mirrored = pics[word]
        g = first[sheet] + cell + (FLIP_X if mirrored else 0)
        # Tile objects hang from their bottom-left corner: the cell's bottom-left.
        out.append('  <object id="%d" name="%s" gid="%d" x="%d" y="%d" width="32" height="32"/>'
                   % (i, word, g, col * TILE, (row + 1) * TILE))
    out.append(' </objectgroup>')
    if notes:
        out.append(' <objectgroup id="3" name="notes">')
        for i, (kind, c0, c1) in enumerate(notes, start=len(words) + 1):
            out.append('  <object id="%d" name=%s x="%d" y="0" width="%d" height="%d"/>'
                       % (i, quoteattr(kind), c0 * TILE, (c1 - c0 + 1) * TILE, ROWS * TILE))
        out.append(' </objectgroup>')
    out.append('</map>')
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")
