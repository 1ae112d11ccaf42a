// The marker tileset: pictures for map values that the tile sheet shows as
// nothing, so that they can be placed and seen in Tiled and in the preview.
#pragma once

#include <string>

namespace levelc {

struct Marker {
  int value;          // the map value the marker tile stands for
  const char* label;  // drawn on the tile
};

// In tile order of markers.png (one row of 32 x 32 tiles). The stage source's
// "markers" tileset gives each of its tiles the same value as a property.
constexpr Marker kMarkers[] = {
    {-999, "2:1"},  // the steep slope rising right, 2 in 1
    {539, "wall"},  // a solid block without a picture
    {779, "deck"},  // a one-way platform without a picture
};
constexpr int kMarkerCount = sizeof(kMarkers) / sizeof(kMarkers[0]);

// The marker tile that shows `value` when the tile sheet shows nothing there:
// its own marker, else the marker of its collision class; -1 for none.
int MarkerFor(int value);

// Writes markers.png; false when the file cannot be written.
bool WriteMarkerSheet(const std::string& path);

}  // namespace levelc
