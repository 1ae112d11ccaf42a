/*
 * Keeps one backdrop table for the scene being loaded. LoadBackdrops derives the table's path from
 * the level path, parses it into a file-scope Table and tags it with g_sceneNo; BackdropAt answers
 * only while that scene is current. A missing or malformed table leaves the state cleared, so
 * BackdropAt returns -1.
 */
#include "world/backdrop.h"

#include "app/assets.h"
#include "app/globals.h"
#include "platform/files.h"
#include "platform/video.h"

namespace {

struct Table {
  int sceneNo = -1;  // the scene the ranges belong to; no other scene sees them
  std::vector<BackdropRange> ranges;
};
Table g_backdrops;

// A whole decimal number, nothing else; false otherwise.
bool WholeNumber(const std::string& s, int* out) {
  // Nine digits at most keeps v in int range, since 999999999 is below INT_MAX. Signs and spaces
  // are rejected, so " 3" fails.
  if (s.empty() || s.size() > 9) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *out = v;
  return true;
}

}  // namespace

bool ParseBackdrops(const std::string& text, std::vector<BackdropRange>* out) {
  // The results are built aside and copied out only at the end, so any failure leaves out empty.
  out->clear();
  std::vector<BackdropRange> ranges;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const size_t comma = line.find(',');
    BackdropRange r;
    if (comma == std::string::npos || !WholeNumber(line.substr(0, comma), &r.column) ||
        !WholeNumber(line.substr(comma + 1), &r.picture) || r.picture >= kBgCells)
      return false;
    // The first range must start at column 0 and later ones must rise strictly; "0,1", "40,2",
    // "40,3" fails on the third line.
    if (ranges.empty() ? r.column != 0 : r.column <= ranges.back().column) return false;
    ranges.push_back(r);
  }
  *out = ranges;
  return true;
}

void ClearBackdrops() {
  g_backdrops = Table{};
}

void LoadBackdrops(const std::string& levelPath) {
  ClearBackdrops();
  const size_t slash = levelPath.find_last_of('/');
  const size_t dot = levelPath.find_last_of('.');
  // Only a dot after the last slash counts as an extension, so "data/s1.txt" gives
  // "data/s1.haikei" and "data/a.b/lv" gives "data/a.b/lv.haikei".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string path = (hasExtension ? levelPath.substr(0, dot) : levelPath) + ".haikei";
  std::string bytes;
  if (!plat::ReadWholeFile(path, &bytes)) return;  // most scenes name none
  if (!ParseBackdrops(bytes, &g_backdrops.ranges)) {
    plat::LogPrint(path + ": not a backdrop table; one background\n");
    return;
  }
  g_backdrops.sceneNo = g_sceneNo;
}

int BackdropAt(int column) {
  // With the ranges {0,1} and {40,2}, column 55 gives 2 and column 10 gives 1. Because the columns
  // rise, the last range starting at or before the column wins.
  if (g_backdrops.sceneNo != g_sceneNo || g_backdrops.ranges.empty()) return -1;
  int picture = g_backdrops.ranges.front().picture;
  for (const BackdropRange& r : g_backdrops.ranges)
    if (r.column <= column) picture = r.picture;
  return picture;
}
