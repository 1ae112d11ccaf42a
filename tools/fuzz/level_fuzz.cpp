// libFuzzer target for the level-file reader: any bytes must parse without
// overflow, out-of-bounds writes or undefined behaviour, at every map size; the
// backdrop table beside a level too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/globals.h"
#include "platform/fake/fake.h"
#include "world/backdrop.h"
#include "world/level.h"
#include "world/map.h"
#include "world/obj.h"
#include "world/scene.h"

namespace {

// Objects the factory builds from named cells; the list owns them.
void DropObjects() {
  for (C_obj* o : g_objList) {
    if (o != &g_mapObject && o != &g_haikeiObject) delete o;
  }
  g_objList.clear();
  g_player = nullptr;
  fake::Reset();  // keeps the recorded calls from growing across runs
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  (void)CellNumber(bytes);
  std::vector<BackdropRange> ranges;
  (void)ParseBackdrops(bytes, &ranges);

  ParseLevel(bytes, 12, 16);  // a one-screen scene
  DropObjects();
  ParseLevel(bytes, 40, 1152);  // the stage
  DropObjects();
  // Odd sizes too: empty, negative and wider than the map (clamped).
  const int rows = static_cast<int>(size % 7) - 2;
  const int columns = static_cast<int>(size % (kMapColumns + 150));
  ParseLevel(bytes, rows, columns);
  DropObjects();
  return 0;
}
