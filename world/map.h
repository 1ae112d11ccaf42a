// The tile map and the background: the two static objects of every scene.
#pragma once
#include <cstdint>

#include "world/obj.h"
#include "world/scene.h"

// Row-major, row 0 at the top; each level writes only its own rows x columns block.
extern std::int32_t g_mapData[kMapRows][kMapColumns];

class C_map : public C_obj {
 public:
  C_map();
  void draw() override;
};

// The background: the scene table's picture, or the backdrop of the range the
// camera is in, cross-faded from the one before when the camera crosses into
// another range.
class C_haikei : public C_obj {
 public:
  C_haikei();
  void draw() override;
  // A new level: the next frame shows its backdrop at once, with no fade.
  void Restart();

 private:
  void drawPicture(int picture, int alpha) const;
  int shown = -1, fadingOut = -1;
  int fadeLeft = 0;
};

extern C_map g_mapObject;
extern C_haikei g_haikeiObject;

// Wraps a row or column index into the current scene's map (the map repeats
// beyond its edges). Returns -1 when the scene has no map.
int WrapRow(int row);
int WrapColumn(int column);
