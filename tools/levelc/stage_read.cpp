// Reading a Tiled 1.8 map (orthogonal, CSV-encoded tile layer, embedded tilesets)
// into a Stage, with every check the compiler promises.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "stage.h"
#include "words.h"

namespace levelc {

namespace {

// Map tiles and object positions both use this size, so an object at x 64 lies in column 2.
constexpr int kTileSize = 32;
// Tiled keeps flipping and rotation in the top bits of a gid; the game cannot draw them.
constexpr std::uint32_t kFlipBits = 0xF0000000u;

// Formats a cell for error messages, column first, both counted from 0.
std::string Cell(int column, int row) {
  return "column " + std::to_string(column) + ", row " + std::to_string(row);
}

// A tileset as far as map values go: which value each of its tiles stands for.
struct Tileset {
  std::string name;
  std::uint32_t firstGid = 0;
  int tileCount = 0;
  // This is set only when the tileset carries a "firstvalue" property; without it, only tiles with
  // their own "value" property stand for anything.
  bool hasFirstValue = false;
  int firstValue = 0;
  // These are keyed by the tile's local "id" attribute and override firstValue + local.
  std::map<int, int> tileValues;  // per-tile "value" properties

  // False when this tileset says nothing about the tile's map value.
  bool ValueOf(int local, int* value) const {
    // A tile's own property wins; otherwise values run on from firstValue, so with firstvalue 100
    // the local tile 5 gives 105.
    auto it = tileValues.find(local);
    if (it != tileValues.end()) {
      *value = it->second;
      return true;
    }
    if (!hasFirstValue) return false;
    *value = firstValue + local;
    return true;
  }
};

// Only text that strtoll consumes to its end passes: "12" is accepted, while "12a" and "" are
// refused. Range checks are left to the caller.
bool ParseInt(const char* text, long long* out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  *out = std::strtoll(text, &end, 10);
  return *end == '\0';
}

// An integer property of a <properties> element, if present.
bool IntProperty(const pugi::xml_node& owner, const char* name, int* out, bool* malformed) {
  // Only the first property with the matching name counts. A malformed value sets *malformed and
  // returns false, so the caller must check the flag as well as the result.
  for (pugi::xml_node p : owner.child("properties").children("property")) {
    if (std::string(p.attribute("name").as_string()) != name) continue;
    long long v = 0;
    // Values outside the 32-bit range count as malformed instead of being cut down by the cast
    // below.
    if (!ParseInt(p.attribute("value").as_string(), &v) || v < INT32_MIN || v > INT32_MAX) {
      *malformed = true;
      return false;
    }
    *out = static_cast<int>(v);
    return true;
  }
  return false;
}

// Accepts the two special values and the tile sheet cells 0..3599; any other number from a value
// property is refused.
bool ValidValue(int v) {
  return v == kEmptyValue || v == kSteepSlopeValue || (v >= 0 && v < kTileSheetCells);
}

// The reader fills the Stage in one pass. Each check records its reason through Fail and returns
// false, and Read stops at the first failure, so error_ holds one reason.
class Reader {
 public:
  Reader(const Shape& shape, Stage* out) : shape_(shape), out_(out) {}

  bool Read(const std::string& text) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) return Fail(std::string("not a readable map: ") + parsed.description());
    const pugi::xml_node map = doc.child("map");
    if (!map) return Fail("not a Tiled map: no <map> element");
    // The order matters. ReadMap sizes values and sets the columns that backdrops and words are
    // checked against. Tilesets must be known before tile gids are resolved. CheckWords can count
    // only after every object layer is read.
    return ReadMap(map) && ReadTilesets(map) && ReadLayers(map) && CheckWords();
  }

  const std::string& error() const { return error_; }

 private:
  // Always returns false, so a check can end with return Fail(...).
  bool Fail(const std::string& why) {
    error_ = why;
    return false;
  }

  bool ReadMap(const pugi::xml_node& map) {
    const std::string orientation = map.attribute("orientation").as_string();
    if (orientation != "orthogonal")
      return Fail("map orientation is '" + orientation + "', the stage is orthogonal");
    // A missing attribute reads as 0, which means a finite map.
    if (map.attribute("infinite").as_int(0) != 0) return Fail("map is infinite, the stage is not");
    if (map.attribute("tilewidth").as_int() != kTileSize ||
        map.attribute("tileheight").as_int() != kTileSize)
      return Fail("map tiles are not 32 x 32");
    const int columns = map.attribute("width").as_int(), rows = map.attribute("height").as_int();
    if (columns != shape_.columns || rows != shape_.rows)
      return Fail("map is " + std::to_string(columns) + " x " + std::to_string(rows) +
                  " cells, the stage is " + std::to_string(shape_.columns) + " x " +
                  std::to_string(shape_.rows));
    out_->columns = columns;
    out_->rows = rows;
    // Every cell starts empty; the tile layer then overwrites each cell and must supply exactly
    // this many.
    out_->values.assign(static_cast<size_t>(columns) * rows, kEmptyValue);
    out_->words.clear();
    return ReadBackdrops(map);
  }

  // "column:picture,column:picture...": the first range starts at column 0, each
  // further one right of the one before, inside the map.
  bool ReadBackdrops(const pugi::xml_node& map) {
    // Cleared first, so a map without the property leaves backdrops empty, which the writer treats
    // as the scene table's one background.
    out_->backdrops.clear();
    for (pugi::xml_node p : map.child("properties").children("property")) {
      if (std::string(p.attribute("name").as_string()) != kBackdropsProperty) continue;
      const std::string text = p.attribute("value").as_string();
      const std::string what =
          std::string("map property '") + kBackdropsProperty + "' ('" + text + "')";
      std::stringstream items(text);
      std::string item;
      // For example, "0:3,200:7" gives two ranges: picture 3 from column 0 and picture 7 from
      // column 200. "5:3" fails because the first range must start at 0, and "0:3,0:4" fails
      // because the columns must rise strictly.
      while (std::getline(items, item, ',')) {
        const size_t colon = item.find(':');
        long long column = 0, picture = 0;
        if (colon == std::string::npos || !ParseInt(item.substr(0, colon).c_str(), &column) ||
            !ParseInt(item.substr(colon + 1).c_str(), &picture))
          return Fail(what + ": '" + item + "' is not column:picture");
        const bool first = out_->backdrops.empty();
        if (first ? column != 0
                  : column <= out_->backdrops.back().column || column >= out_->columns)
          return Fail(what + ": column " + std::to_string(column) +
                      (first ? " must be 0 for the first range"
                             : " must lie right of the range before it and inside the map"));
        if (picture < 0 || picture >= kBackdropPictures)
          return Fail(what + ": picture " + std::to_string(picture) + " is not a background (0.." +
                      std::to_string(kBackdropPictures - 1) + ")");
        out_->backdrops.push_back({static_cast<int>(column), static_cast<int>(picture)});
      }
      // An empty property value yields no items from getline, so it ends here.
      if (out_->backdrops.empty()) return Fail(what + ": names no backdrop");
    }
    return true;
  }

  bool ReadTilesets(const pugi::xml_node& map) {
    for (pugi::xml_node ts : map.children("tileset")) {
      Tileset t;
      t.name = ts.attribute("name").as_string();
      // External tileset files are refused because only the map's own text is read.
      if (ts.attribute("source"))
        return Fail("tileset '" + std::string(ts.attribute("source").as_string()) +
                    "' is an external file; embed it in the map");
      long long first = 0, count = 0;
      // firstgid must be at least 1 because gid 0 is the empty cell.
      if (!ParseInt(ts.attribute("firstgid").as_string(), &first) || first < 1 ||
          !ParseInt(ts.attribute("tilecount").as_string(), &count) || count < 0)
        return Fail("tileset '" + t.name + "' has no valid firstgid and tilecount");
      t.firstGid = static_cast<std::uint32_t>(first);
      t.tileCount = static_cast<int>(count);
      bool malformed = false;
      t.hasFirstValue = IntProperty(ts, "firstvalue", &t.firstValue, &malformed);
      for (pugi::xml_node tile : ts.children("tile")) {
        int v = 0;
        if (IntProperty(tile, "value", &v, &malformed))
          t.tileValues[tile.attribute("id").as_int()] = v;
      }
      // The flag is checked once after all the tiles, so one message covers firstvalue and every
      // tile's value.
      if (malformed)
        return Fail("tileset '" + t.name + "' has a value property that is no integer");
      tilesets_.push_back(t);
    }
    // Sorting by firstGid lets TilesetOf take the last tileset that starts at or below a gid.
    std::sort(tilesets_.begin(), tilesets_.end(),
              [](const Tileset& a, const Tileset& b) { return a.firstGid < b.firstGid; });
    return true;
  }

  // Takes the tileset with the highest firstGid not above gid; a gid past that tileset's tileCount
  // belongs to none. For example, with tilesets at 1 (3600 tiles) and 3601, gid 3605 is local tile
  // 4 of the second.
  const Tileset* TilesetOf(std::uint32_t gid, int* local) const {
    const Tileset* found = nullptr;
    for (const Tileset& t : tilesets_)
      if (t.firstGid <= gid) found = &t;
    if (!found || gid - found->firstGid >= static_cast<std::uint32_t>(found->tileCount))
      return nullptr;
    *local = static_cast<int>(gid - found->firstGid);
    return found;
  }

  bool ReadLayers(const pugi::xml_node& map) {
    int tileLayers = 0;
    // Children are walked in document order; elements other than these three kinds, such as
    // tileset or properties, are passed over.
    for (pugi::xml_node layer : map.children()) {
      const std::string kind = layer.name();
      if (kind == "layer") {
        if (++tileLayers > 1)
          return Fail("map has more than one tile layer; the stage has one layer of map values");
        if (!ReadTileLayer(layer)) return false;
      } else if (kind == "objectgroup") {
        // The designer's notes (set pieces named for the map checker) build nothing.
        if (std::string(layer.attribute("name").as_string()) == kNotesLayer) continue;
        if (!ReadWords(layer)) return false;
      } else if (kind == "group") {
        return Fail("layer group '" + std::string(layer.attribute("name").as_string()) +
                    "': the stage takes its layers at the top level only");
      }
    }
    if (tileLayers == 0) return Fail("map has no tile layer");
    return true;
  }

  bool ReadTileLayer(const pugi::xml_node& layer) {
    const std::string name = "layer '" + std::string(layer.attribute("name").as_string()) + "'";
    const int columns = layer.attribute("width").as_int(),
              rows = layer.attribute("height").as_int();
    if (columns != out_->columns || rows != out_->rows)
      return Fail(name + " is " + std::to_string(columns) + " x " + std::to_string(rows) +
                  " cells, the map " + std::to_string(out_->columns) + " x " +
                  std::to_string(out_->rows));
    const pugi::xml_node data = layer.child("data");
    if (std::string(data.attribute("encoding").as_string()) != "csv" ||
        data.attribute("compression"))
      return Fail(name + " is not CSV-encoded");
    std::string text = data.child_value();
    // Commas and line breaks become spaces, so the stream yields one gid per token.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == ',' || c == '\n' || c == '\r'; }, ' ');
    std::istringstream in(text);
    std::string item;
    size_t index = 0;
    while (in >> item) {
      const size_t cellsWanted = out_->values.size();
      if (index >= cellsWanted)
        return Fail(name + " holds more than its " + std::to_string(cellsWanted) + " cells");
      // Cells run row by row: with 1152 columns, index 1153 is column 1, row 1.
      const int column = static_cast<int>(index % out_->columns);
      const int row = static_cast<int>(index / out_->columns);
      long long gid = 0;
      // Tiled writes gids as unsigned 32-bit numbers with the flip bits included, so the range
      // reaches 0xFFFFFFFF before ValueOfGid inspects them.
      if (!ParseInt(item.c_str(), &gid) || gid < 0 || gid > 0xFFFFFFFFll)
        return Fail(name + " " + Cell(column, row) + ": '" + item + "' is no tile");
      int value = 0;
      // ValueOfGid writes its reason into error_, which is then prefixed with the layer and cell.
      if (!ValueOfGid(static_cast<std::uint32_t>(gid), &value, &error_)) {
        error_ = name + " " + Cell(column, row) + ": " + error_;
        return false;
      }
      out_->values[index++] = value;
    }
    // Too many cells are caught inside the loop; too few are caught here.
    if (index != out_->values.size())
      return Fail(name + " holds " + std::to_string(index) + " cells, not " +
                  std::to_string(out_->values.size()));
    return true;
  }

  // Gid 0 is settled as empty first. The flip bits are tested before the lookup, because a flipped
  // gid is a huge number that would otherwise resolve through the last tileset.
  bool ValueOfGid(std::uint32_t gid, int* value, std::string* why) const {
    if (gid == 0) {
      *value = kEmptyValue;
      return true;
    }
    if (gid & kFlipBits) {
      *why = "flipped or rotated tile; the game draws tiles only as they are";
      return false;
    }
    int local = 0;
    const Tileset* t = TilesetOf(gid, &local);
    if (!t) {
      *why = "tile " + std::to_string(gid) + " belongs to no tileset";
      return false;
    }
    if (!t->ValueOf(local, value)) {
      *why =
          "tile " + std::to_string(local) + " of tileset '" + t->name + "' stands for no map value";
      return false;
    }
    // A value property may name any integer; only values that ValidValue accepts reach the Stage.
    if (!ValidValue(*value)) {
      *why = "value " + std::to_string(*value) + " is no cell class and no tile";
      return false;
    }
    return true;
  }

  bool ReadWords(const pugi::xml_node& group) {
    for (pugi::xml_node o : group.children("object")) {
      PlacedWord w;
      w.word = o.attribute("name").as_string();
      w.objectId = o.attribute("id").as_int();
      const std::string what = "object " + std::to_string(w.objectId) + " '" + w.word + "'";
      if (o.attribute("template")) return Fail(what + " uses a template; detach it");
      if (o.attribute("rotation").as_double(0) != 0) return Fail(what + " is rotated");
      const double x = o.attribute("x").as_double(), y = o.attribute("y").as_double();
      // A tile object hangs from its bottom-left corner, any other from its top-left.
      const bool tileObject = o.attribute("gid");
      // For example, a tile object at x 64, y 96 gives column 2, row 2, while a rectangle at the
      // same point gives column 2, row 3.
      const double cx = x / kTileSize, cy = y / kTileSize - (tileObject ? 1 : 0);
      const std::string at = std::string(" at x ") + o.attribute("x").as_string() + ", y " +
                             o.attribute("y").as_string();
      // Positions must fall on whole cells: x 70 gives 2.1875 and is refused.
      if (!std::isfinite(cx) || !std::isfinite(cy) || cx != std::floor(cx) || cy != std::floor(cy))
        return Fail(what + at + " is off the grid of 32-pixel cells");
      if (cx < 0 || cy < 0 || cx >= out_->columns || cy >= out_->rows) {
        // Name the cell only while it is a number a reader can use.
        const bool near = std::fabs(cx) < 1e6 && std::fabs(cy) < 1e6;
        return Fail(what + at + " lies off the map" +
                    (near ? ", in " + Cell(static_cast<int>(cx), static_cast<int>(cy)) : ""));
      }
      w.column = static_cast<int>(cx);
      w.row = static_cast<int>(cy);
      const std::string where = what + " (" + Cell(w.column, w.row) + ")";
      if (w.word.empty()) return Fail(where + " has no name; its name is the word");
      const Word* known = FindWord(w.word);
      if (!known) return Fail(where + ": unknown word");
      if (!known->stage) return Fail(where + ": a word of the one-screen scenes, not of the stage");
      // The key equals the cell's index into values, so it is unique per cell.
      const long long key = static_cast<long long>(w.row) * out_->columns + w.column;
      auto taken = cells_.find(key);
      if (taken != cells_.end()) {
        const PlacedWord& other = out_->words[taken->second];
        return Fail(where + ": cell already holds object " + std::to_string(other.objectId) + " '" +
                    other.word + "'; one word per cell");
      }
      // Stores the index the word is about to take, so a later object in the same cell can be
      // named in the error.
      cells_[key] = out_->words.size();
      out_->words.push_back(w);
    }
    return true;
  }

  bool CheckWords() {
    // Only words marked exactlyOnce are counted, across the placements of every object layer read.
    for (const Word* w = WordsBegin(); w != WordsEnd(); ++w) {
      if (!w->exactlyOnce) continue;
      std::string ids;
      int count = 0;
      for (const PlacedWord& p : out_->words)
        if (p.word == w->name) ids += (count++ ? ", " : "") + std::to_string(p.objectId);
      if (count == 0)
        return Fail(std::string("stage has no '") + w->name + "'; it needs exactly one");
      if (count > 1)
        return Fail("stage has " + std::to_string(count) + " '" + w->name + "' (objects " + ids +
                    "); it needs exactly one");
    }
    return true;
  }

  Shape shape_;
  Stage* out_;
  std::vector<Tileset> tilesets_;
  // Keyed by row * columns + column; it lets ReadWords refuse a second word in a cell.
  std::map<long long, size_t> cells_;  // cell -> index into out_->words
  std::string error_;
};

}  // namespace

// The Reader writes straight into out, so after a failure out holds whatever was read before the
// failing check.
bool ReadStage(const std::string& tmxText, const Shape& shape, Stage* out, std::string* error) {
  Reader reader(shape, out);
  if (reader.Read(tmxText)) return true;
  *error = reader.error();
  return false;
}

}  // namespace levelc
