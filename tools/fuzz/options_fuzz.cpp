// libFuzzer target for options.txt: any bytes load without reading past the
// file, whatever loads is within the options' ranges (the defaults when the
// file is damaged), and a save and reload of it is faithful.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "app/options.h"
#include "platform/fake/fake.h"
#include "tools/fuzz/save_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutSaveFile("options.txt", data, size);
  std::string message;
  LoadOptions(&message);
  const Options& o = g_options;
  if (o.musicVolume < 0 || o.musicVolume > kMaxVolume) __builtin_trap();
  if (o.effectsVolume < 0 || o.effectsVolume > kMaxVolume) __builtin_trap();
  if (o.windowScale < 0) __builtin_trap();
  ApplyOptions();
  const std::string loaded = OptionsText(g_options);
  if (!SaveOptions()) __builtin_trap();
  g_options = Options{};
  LoadOptions(&message);
  if (!message.empty() || OptionsText(g_options) != loaded) __builtin_trap();
  fake::Reset();
  return 0;
}
