/*
 * Builds a Tiled map in XML that previews a column range of a stage, with the stage's tiles, word
 * pictures and review marks. Global tile ids are laid out one block after another: map sheet,
 * markers, four object sheets, a sky tile, then the backdrop cut into 32 px tiles. The first-gid
 * helpers therefore have to agree with the order AddTilesets writes. Objects are placed in stage
 * pixels and shifted left by the preview's first column. Layer and object ids come from two
 * counters that Build writes onto the map at the end.
 */
#include "preview_map.h"

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "markers.h"
#include "words.h"

namespace levelc {

// Inclusive column ranges, back to back from 0 to 1151. AddMarks draws a boundary bar at each
// later zone's first column and a label at every zone's start.
const Zone kZones[3] = {
    {0, 511, "zone 1: park - pursuer up to speed 4"},
    {512, 825, "zone 2: shopping street - pursuer up to speed 5"},
    {826, 1151, "zone 3: riverside - pursuer up to speed 6"},
};

namespace {

constexpr int kTile = 32;
// Tiled's horizontal-flip bit, ORed into a tile object's gid.
constexpr unsigned kFlipX = 0x80000000u;
constexpr int kMapFirstGid = 1;
// Marker tiles take the gids right after the last tile sheet cell.
constexpr int kMarkerFirstGid = kMapFirstGid + kTileSheetCells;
// Door marks are 96 px squares centred on the word's picture.
constexpr int kDoorHalf = 48;  // half the door picture
// Chain pictures are seven links, 18 px apart, going down from the word's cell centre.
constexpr int kChainLinks = 7, kChainStep = 18;
// The stage's background picture, cut into tiles and repeated every screen
// width (the game scrolls it at half speed; a still picture can only tile it).
constexpr int kBackdropCell = 10;
constexpr int kBackdropTopRow = 24;  // about where the camera shows it over the base ground

const Sheet kObjectSheets[] = {Sheet::kChara, Sheet::kItems, Sheet::kHuge, Sheet::kScenery};

class Builder {
 public:
  // shiftX_ moves every object left by the preview's first column. With firstColumn 512 it is
  // -16384, so a word at column 512 lands near x 0.
  Builder(const Stage& stage, const PreviewInputs& in, const PreviewSpec& spec)
      : stage_(stage), in_(in), spec_(spec), shiftX_(-spec.firstColumn * kTile) {}

  // Layers are appended back to front, since Tiled draws later ones on top. The order is sky,
  // backdrop, the behind group, the map, the front group, then the zone, label and door marks.
  std::string Build() {
    map_ = doc_.append_child("map");
    const int columns = spec_.endColumn - spec_.firstColumn;
    Attrs(map_, {{"version", "1.8"},
                 {"tiledversion", "1.8.2"},
                 {"orientation", "orthogonal"},
                 {"renderorder", "right-down"},
                 {"width", std::to_string(columns)},
                 {"height", std::to_string(stage_.rows)},
                 {"tilewidth", "32"},
                 {"tileheight", "32"},
                 {"infinite", "0"}});
    AddTilesets();
    AddSkyAndBackdrop(columns);
    pugi::xml_node behind = Group("behind the tiles", "#808080");
    AddTileLayer(columns);
    pugi::xml_node front = Group("objects", "#808080");
    for (const PlacedWord& p : stage_.words) {
      // Words up to 20 columns beyond either edge are kept, so large pictures reaching into the
      // preview still show.
      if (p.column < spec_.firstColumn - 20 || p.column >= spec_.endColumn + 20) continue;
      AddWordPictures(*FindWord(p.word), p, behind, front);
    }
    AddMarks();
    // These counters are written last, once every layer and object has taken its id.
    map_.append_attribute("nextlayerid") = nextLayer_;
    map_.append_attribute("nextobjectid") = nextObject_;
    std::ostringstream out;
    doc_.save(out, " ");
    return out.str();
  }

 private:
  static void Attrs(pugi::xml_node n,
                    std::initializer_list<std::pair<const char*, std::string>> list) {
    for (const auto& a : list) n.append_attribute(a.first) = a.second.c_str();
  }

  // Each object sheet's gids follow the markers and the cells of the sheets listed before it. A
  // sheet not in the list gets the gid after all four.
  int SheetFirstGid(Sheet s) const {
    int gid = kMarkerFirstGid + kMarkerCount;
    for (Sheet t : kObjectSheets) {
      if (t == s) return gid;
      gid += SheetColumns(t) * SheetRows(t);
    }
    return gid;
  }
  // After the object sheets: the sky tile, then the background sheet in 32 x 32 tiles.
  int SkyGid() const {
    return SheetFirstGid(Sheet::kScenery) +
           SheetColumns(Sheet::kScenery) * SheetRows(Sheet::kScenery);
  }
  int BackdropFirstGid() const { return SkyGid() + 1; }
  // The number of 32 px tiles that fit across the scenery sheet.
  int BackdropColumns() const {
    return SheetCellW(Sheet::kScenery) * SheetColumns(Sheet::kScenery) / kTile;
  }

  // The image height rounds up to whole rows: 5 tiles in 3 columns make 2 rows.
  void Tileset(int firstGid, const char* name, int w, int h, int count, int columns,
               const std::string& image) {
    pugi::xml_node ts = map_.append_child("tileset");
    Attrs(ts, {{"firstgid", std::to_string(firstGid)},
               {"name", name},
               {"tilewidth", std::to_string(w)},
               {"tileheight", std::to_string(h)},
               {"tilecount", std::to_string(count)},
               {"columns", std::to_string(columns)}});
    pugi::xml_node img = ts.append_child("image");
    Attrs(img, {{"source", image},
                {"width", std::to_string(w * columns)},
                {"height", std::to_string(h * ((count + columns - 1) / columns))}});
  }

  void AddTilesets() {
    Tileset(kMapFirstGid, "map", kTile, kTile, kTileSheetCells, 60, in_.gazoDir + "/マップ.png");
    Tileset(kMarkerFirstGid, "markers", kTile, kTile, kMarkerCount, kMarkerCount, in_.markerPath);
    const char* names[] = {"chara", "items", "huge", "scenery"};
    int i = 0;
    for (Sheet s : kObjectSheets)
      Tileset(SheetFirstGid(s), names[i++], SheetCellW(s), SheetCellH(s),
              SheetColumns(s) * SheetRows(s), SheetColumns(s), in_.gazoDir + "/" + SheetFile(s));
    Tileset(SkyGid(), "sky", kTile, kTile, 1, 1, in_.skyPath);
    const int bgRows = SheetCellH(Sheet::kScenery) * SheetRows(Sheet::kScenery) / kTile;
    Tileset(BackdropFirstGid(), "backdrop", kTile, kTile, BackdropColumns() * bgRows,
            BackdropColumns(), in_.gazoDir + "/" + SheetFile(Sheet::kScenery));
  }

  // gids must hold columns x rows ids, row by row. The CSV breaks after each row, and 0 leaves a
  // cell empty.
  void TileLayer(const char* name, int columns, const std::vector<int>& gids) {
    pugi::xml_node layer = map_.append_child("layer");
    layer.append_attribute("id") = nextLayer_++;
    layer.append_attribute("name") = name;
    layer.append_attribute("width") = columns;
    layer.append_attribute("height") = stage_.rows;
    std::string csv = "\n";
    for (size_t i = 0; i < gids.size(); ++i) {
      csv += std::to_string(gids[i]);
      if (i + 1 < gids.size()) csv += ',';
      if ((i + 1) % columns == 0) csv += '\n';
    }
    pugi::xml_node data = layer.append_child("data");
    data.append_attribute("encoding") = "csv";
    data.text() = csv.c_str();
  }

  void AddSkyAndBackdrop(int columns) {
    TileLayer("sky", columns,
              std::vector<int>(static_cast<size_t>(columns) * stage_.rows, SkyGid()));
    const int cellW = SheetCellW(Sheet::kScenery) / kTile,
              cellH = SheetCellH(Sheet::kScenery) / kTile;
    std::vector<int> gids(static_cast<size_t>(columns) * stage_.rows, 0);
    // The backdrop fills only one picture's height of rows from row 24, cut short at the stage's
    // bottom; every other cell stays 0.
    for (int r = kBackdropTopRow; r < kBackdropTopRow + cellH && r < stage_.rows; ++r)
      for (int c = 0; c < columns; ++c) {
        // The backdrop the stage names for this column, else the stage's one.
        int cell = kBackdropCell;
        // The last backdrop entry, in stage order, whose column is at or before this column sets
        // the picture.
        for (const Backdrop& b : stage_.backdrops)
          if (b.column <= spec_.firstColumn + c) cell = b.picture;
        const int sheetCol = cell % SheetColumns(Sheet::kScenery) * cellW;
        const int sheetRow = cell / SheetColumns(Sheet::kScenery) * cellH;
        // The tile column wraps on the absolute stage column. The picture therefore repeats every
        // picture width and lines up the same way whatever column the preview starts at.
        const int tx = sheetCol + (spec_.firstColumn + c) % cellW,
                  ty = sheetRow + r - kBackdropTopRow;
        gids[static_cast<size_t>(r) * columns + c] =
            BackdropFirstGid() + ty * BackdropColumns() + tx;
      }
    TileLayer("backdrop", columns, gids);
  }

  pugi::xml_node Group(const char* name, const char* colour) {
    pugi::xml_node g = map_.append_child("objectgroup");
    g.append_attribute("id") = nextLayer_++;
    g.append_attribute("name") = name;
    g.append_attribute("color") = colour;
    return g;
  }

  // A value whose sheet cell holds any pixels shows its own tile, else its marker, else nothing.
  // Example: 539 with an empty cell becomes kMarkerFirstGid + 1.
  int GidOf(int value) const {
    if (value >= 0 && value < kTileSheetCells && in_.tileHasPicture[value])
      return kMapFirstGid + value;
    const int marker = MarkerFor(value);
    return marker >= 0 ? kMarkerFirstGid + marker : 0;
  }

  void AddTileLayer(int columns) {
    std::vector<int> gids;
    gids.reserve(static_cast<size_t>(columns) * stage_.rows);
    for (int r = 0; r < stage_.rows; ++r)
      for (int c = spec_.firstColumn; c < spec_.endColumn; ++c)
        gids.push_back(GidOf(stage_.Value(c, r)));
    TileLayer("map", columns, gids);
  }

  // Only x gets the preview shift; the id comes from the object counter shared by all groups.
  pugi::xml_node Object(pugi::xml_node group, double x, double y, double w, double h) {
    pugi::xml_node o = group.append_child("object");
    o.append_attribute("id") = nextObject_++;
    o.append_attribute("x") = x + shiftX_;
    o.append_attribute("y") = y;
    o.append_attribute("width") = w;
    o.append_attribute("height") = h;
    return o;
  }

  // A picture centred at map position (cx, cy), as the game's sprite draw puts it.
  void Picture(pugi::xml_node group, Sheet s, int cell, bool mirrored, double cx, double cy,
               const std::string& name) {
    // Example: a 96 x 96 picture centred at (100, 200) gets its corner at (52, 248).
    const double w = SheetCellW(s), h = SheetCellH(s);
    // Tile objects hang from their bottom-left corner.
    pugi::xml_node o = Object(group, cx - w / 2, cy + h / 2, w, h);
    o.append_attribute("name") = name.c_str();
    // A mirrored picture sets the flip bit above the gid, leaving the tile index intact.
    const unsigned gid = static_cast<unsigned>(SheetFirstGid(s) + cell) | (mirrored ? kFlipX : 0u);
    o.append_attribute("gid") = gid;
  }

  void AddWordPictures(const Word& w, const PlacedWord& p, pugi::xml_node behind,
                       pugi::xml_node front) {
    // (cx, cy) is the centre of the word's cell in stage pixels. The word's own offset is added
    // only for its main picture.
    const double cx = (p.column + 0.5) * kTile, cy = (p.row + 0.5) * kTile;
    pugi::xml_node group = w.behindTiles ? behind : front;
    // Lift arms and chain links always go into the front group, ahead of the word's own picture,
    // so that picture is drawn over them.
    if (w.extra == Extra::kLiftArm) Picture(front, Sheet::kHuge, 0, false, cx, cy, w.name);
    if (w.extra == Extra::kChain)
      for (int i = 0; i < kChainLinks; ++i)
        Picture(front, Sheet::kItems, 58, false, cx, cy + kChainStep * i, w.name);
    Picture(group, w.sheet, w.cell, w.mirrored, cx + w.dx, cy + w.dy, w.name);
  }

  void Text(pugi::xml_node group, double x, double y, const std::string& label,
            const char* colour) {
    // The width is guessed at 0.6 labelPx per character plus two characters: with labelPx 20,
    // "start" gets 84 px.
    const double w = spec_.labelPx * 0.6 * (label.size() + 2);
    // Labels near the preview's right edge move left so that they stay whole.
    const double right = spec_.endColumn * kTile;
    // right is in stage pixels, like x; Object applies the shift afterwards.
    if (x + w > right) x = right - w;
    pugi::xml_node o = Object(group, x, y, w, spec_.labelPx * 1.3);
    pugi::xml_node t = o.append_child("text");
    t.append_attribute("pixelsize") = static_cast<int>(std::lround(spec_.labelPx));
    t.append_attribute("bold") = 1;
    t.append_attribute("color") = colour;
    t.text() = label.c_str();
  }

  // Ruler numbers run over the whole stage every rulerStep columns.
  void AddMarks() {
    pugi::xml_node zones = Group("zones", "#ff2020");
    pugi::xml_node labels = Group("labels", "#000000");
    const double height = stage_.rows * kTile;
    for (const Zone& z : kZones) {
      // A 12 px bar centred on the zone's left edge; a zone starting at column 0 gets none.
      if (z.first > 0) Object(zones, z.first * kTile - 6, 0, 12, height);
      Text(labels, z.first * kTile + 12, spec_.labelPx * 1.6, z.label, "#b00000");
    }
    for (int c = 0; c < stage_.columns; c += spec_.rulerStep)
      Text(labels, c * kTile + 2, 0, std::to_string(c), "#303030");
    pugi::xml_node doors = Group("doors", "#ffb000");
    for (const PlacedWord& p : stage_.words) {
      const Word& w = *FindWord(p.word);
      const double cx = (p.column + 0.5) * kTile + w.dx, cy = (p.row + 0.5) * kTile + w.dy;
      std::string label;
      // For a word starting with "goal", the character after "goal" is the door number N, and the
      // label shows a multiplier of 2^(N-1): goal3 reads "door 3 x4". Only goal words, kikuo and
      // kaede get labels.
      if (p.word.compare(0, 4, "goal") == 0) {
        const int n = p.word[4] - '0';
        Object(doors, cx - kDoorHalf, cy - kDoorHalf, 2 * kDoorHalf, 2 * kDoorHalf);
        label = "door " + std::to_string(n) + " x" + std::to_string(1 << (n - 1)) + " (column " +
                std::to_string(p.column) + ")";
      } else if (p.word == "kikuo") {
        label = "start";
      } else if (p.word == "kaede") {
        label = "pursuer";
      } else {
        continue;
      }
      // The label sits 1.4 labelPx above where the door box's top would be, for start and pursuer
      // too.
      Text(labels, cx - kDoorHalf, cy - kDoorHalf - spec_.labelPx * 1.4, label, "#000000");
    }
  }

  const Stage& stage_;
  const PreviewInputs& in_;
  const PreviewSpec& spec_;
  const double shiftX_;
  // The document owns every node, and map_ is its root element.
  pugi::xml_document doc_;
  pugi::xml_node map_;
  int nextLayer_ = 1, nextObject_ = 1;
};

}  // namespace

// Builds one map per call. The builder holds references to stage, in and spec, so they must
// outlive it.
std::string PreviewTmx(const Stage& stage, const PreviewInputs& in, const PreviewSpec& spec) {
  return Builder(stage, in, spec).Build();
}

}  // namespace levelc
