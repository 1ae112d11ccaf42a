/*
 * Keeps a hold counter for each keyboard key and each of 16 pad bits, and maps the eight actions
 * to one pad bit and one key each. ReadKeyboard must run before ReadPad each frame, because
 * ReadPad folds the key counters into the pad counters that actionCount then reads. The mapping is
 * stored as 64 bytes: eight little-endian pad bits, then eight key codes.
 */
#include "app/input.h"

#include <algorithm>
#include <string>

#include "app/input_source.h"
#include "app/paths.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/video.h"
#include "screens/notice.h"

std::int32_t g_keyCount[kKeyCount];
std::int32_t g_padCount[kPadBits];
std::int32_t g_actionPad[kActionCount];
std::int32_t g_actionKey[kActionCount];

namespace {

struct Binding {
  std::int32_t pad;
  std::int32_t key;
};
// Indexed by the Action enum: entry 0 is ACT_LEFT, and so on.
const Binding kDefaults[kActionCount] = {
    {1, KEY_LEFT}, {2, KEY_RIGHT}, {3, KEY_UP}, {0, KEY_DOWN},
    {7, KEY_Z},    {6, KEY_X},     {4, KEY_C},  {8, KEY_A},
};
// The key-configuration screen can store any of the pad's 32 bits.
constexpr int kStoredPadBits = 32;
const char* const kConfigFile = "configsave.dat";

bool IsPadCounter(int p) {
  return p >= 0 && p < kPadBits;
}
bool IsKey(int k) {
  return k >= 0 && k < kKeyCount;
}

// Reads 4 bytes from `at`; LoadKeyConfig has checked the size is at least 64, and its last read
// starts at byte 60.
std::int32_t ReadLe32(const std::string& s, size_t at) {
  std::uint32_t v = 0;
  for (int b = 3; b >= 0; --b)
    v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<size_t>(b)]);
  return static_cast<std::int32_t>(v);
}
void WriteLe32(std::string* s, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int b = 0; b < 4; ++b) s->push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
}

}  // namespace

void ReadKeyboard() {
  unsigned char held[kKeyCount] = {};
  ReadHeldKeys(held);
  // Held keys count up and released keys drop to 0: a key down for three frames reads 3, and 0 on
  // the frame after its release.
  for (int k = 0; k < kKeyCount; ++k) g_keyCount[k] = held[k] ? g_keyCount[k] + 1 : 0;
}

void ReadPad() {
  const int mask = ReadPadBits();
  for (int i = 0; i < kPadBits; ++i) g_padCount[i] = (mask >> i) & 1 ? g_padCount[i] + 1 : 0;
  // The key's counter is merged into the pad counter that carries the action; an
  // action without a pad counter (a stored bit above 15) has nothing to merge into.
  for (int a = 0; a < kActionCount; ++a) {
    const int p = g_actionPad[a], k = g_actionKey[a];
    if (!IsPadCounter(p) || !IsKey(k)) continue;
    // The longer hold wins: key held 5 frames and pad bit held 2 frames gives 5, so the action
    // reads as held since whichever began first.
    g_padCount[p] = std::max(g_padCount[p], g_keyCount[k]);
  }
}

int actionCount(int action) {
  const int p = g_actionPad[action];
  if (!IsPadCounter(p)) {
    plat::LogPrint("CheckPad error\n");
    return -1;
  }
  return g_padCount[p];
}

void DefaultKeyConfig() {
  for (int a = 0; a < kActionCount; ++a) {
    g_actionPad[a] = kDefaults[a].pad;
    g_actionKey[a] = kDefaults[a].key;
  }
}

void LoadKeyConfig() {
  std::string bytes;
  // A missing, short or out-of-range file is not ours to trust: defaults instead.
  if (!plat::ReadWholeFile(SavePath(kConfigFile), &bytes) || bytes.size() < kConfigBytes) {
    DefaultKeyConfig();
    return;
  }
  std::int32_t pads[kActionCount], keys[kActionCount];
  for (int a = 0; a < kActionCount; ++a) {
    pads[a] = ReadLe32(bytes, static_cast<size_t>(4 * a));
    keys[a] = ReadLe32(bytes, static_cast<size_t>(32 + 4 * a));
    // A single bad entry rejects the whole file; the globals are written only after all eight
    // entries pass.
    if (pads[a] < 0 || pads[a] >= kStoredPadBits || !IsKey(keys[a])) {
      DefaultKeyConfig();
      return;
    }
  }
  std::copy(pads, pads + kActionCount, g_actionPad);
  std::copy(keys, keys + kActionCount, g_actionKey);
}

void SaveKeyConfig() {
  std::string bytes;
  for (std::int32_t p : g_actionPad) WriteLe32(&bytes, p);
  for (std::int32_t k : g_actionKey) WriteLe32(&bytes, k);
  // On failure the in-memory mapping stays as it is; only the file is not updated.
  if (!plat::WriteFileAtomic(SavePathForWrite(kConfigFile), bytes)) ReportSaveFailure(kConfigFile);
}
