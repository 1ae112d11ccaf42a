// libFuzzer target for configsave.dat: any bytes load without reading past the
// file, and whatever loads keeps every action readable, every counter in bounds,
// the key-configuration screen drawable and a save and reload faithful.
#include <cstddef>
#include <cstdint>

#include "app/input.h"
#include "platform/fake/fake.h"
#include "screens/kconf.h"
#include "tools/fuzz/save_folder.h"

namespace {
constexpr int kStoredPadBits = 32;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutSaveFile("configsave.dat", data, size);
  LoadKeyConfig();
  std::int32_t pads[kActionCount], keys[kActionCount];
  for (int a = 0; a < kActionCount; ++a) {
    if (g_actionPad[a] < 0 || g_actionPad[a] >= kStoredPadBits) __builtin_trap();
    if (g_actionKey[a] < 0 || g_actionKey[a] >= kKeyCount) __builtin_trap();
    pads[a] = g_actionPad[a];
    keys[a] = g_actionKey[a];
  }

  // Every key and pad bit held: the merge touches each entry the tables name.
  for (int k = 0; k < kKeyCount; ++k) fake::SetKey(k, true);
  fake::SetPad(-1);
  ReadKeyboard();
  ReadPad();
  for (int a = 0; a < kActionCount; ++a) (void)actionCount(a);

  C_kconf screen;
  screen.draw();

  SaveKeyConfig();
  LoadKeyConfig();
  for (int a = 0; a < kActionCount; ++a) {
    if (g_actionPad[a] != pads[a] || g_actionKey[a] != keys[a]) __builtin_trap();
  }
  fake::Reset();
  return 0;
}
