// Held-frame counters of keys and pad bits, and the eight game actions.
#pragma once
#include <cstdint>

enum Action { ACT_LEFT, ACT_RIGHT, ACT_UP, ACT_DOWN, ACT_ATTACK, ACT_JUMP, ACT_PAUSE, ACT_SPARE };
constexpr int kActionCount = 8;
constexpr int kKeyCount = 256;
constexpr int kPadBits = 16;
constexpr int kConfigBytes = 64;

// DirectInput key codes the game names.
enum KeyCode {
  KEY_ESCAPE = 1,
  KEY_S = 31,
  KEY_A = 30,
  KEY_Z = 44,
  KEY_X = 45,
  KEY_C = 46,
  KEY_UP = 200,
  KEY_LEFT = 203,
  KEY_RIGHT = 205,
  KEY_DOWN = 208
};

extern std::int32_t g_keyCount[kKeyCount];
extern std::int32_t g_padCount[kPadBits];
extern std::int32_t g_actionPad[kActionCount];
extern std::int32_t g_actionKey[kActionCount];

void ReadKeyboard();
void ReadPad();
// 0 up, 1 pressed this frame, n held n frames; -1 (and a log line) when the
// action's pad entry is not a pad counter.
int actionCount(int action);

void DefaultKeyConfig();
void LoadKeyConfig();
void SaveKeyConfig();
