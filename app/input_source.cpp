#include "app/input_source.h"

#include <cstring>

#include "app/input_record.h"
#include "platform/input.h"

namespace {

struct SourceState {
  C_inputsource* source = nullptr;
  FrameInput frame;  // the input taken for this frame, while a source is set
  int framesTaken = 0;
  bool liveEscape = false;
  bool pausePending = false;  // PressPauseNextFrame asked; the next frame takes it
  bool pauseThisFrame = false;
};
SourceState g_source;

// The live keys of this frame with the pause press added when one is due.
void AddPausePress(unsigned char keys[kKeyCount]) {
  const int k = g_actionKey[ACT_PAUSE];
  if (g_source.pauseThisFrame && k >= 0 && k < kKeyCount) keys[k] = 1;
}

// The on-screen touch controls press the keys assigned to their actions now,
// so whatever reads keys (menus, the story, the moves and their assists, a
// recording) takes a touch as it takes the keyboard.
void AddTouchKeys(unsigned char keys[kKeyCount]) {
  struct TouchAction {
    int control, action;
  };
  static constexpr TouchAction kTouch[] = {
      {plat::kTouchLeft, ACT_LEFT},     {plat::kTouchRight, ACT_RIGHT},
      {plat::kTouchUp, ACT_UP},         {plat::kTouchDown, ACT_DOWN},
      {plat::kTouchAttack, ACT_ATTACK}, {plat::kTouchJump, ACT_JUMP},
      {plat::kTouchPause, ACT_PAUSE},
  };
  const int held = plat::TakeTouchControls();
  if (held == 0) return;
  for (const TouchAction& t : kTouch) {
    const int k = g_actionKey[t.action];
    if ((held & t.control) && k >= 0 && k < kKeyCount) keys[k] = 1;
  }
}

// The keyboard as the player holds it this frame, touch controls and a due
// pause press included.
void LiveKeys(unsigned char keys[kKeyCount]) {
  plat::GetKeyState(keys);
  AddTouchKeys(keys);
  AddPausePress(keys);
}

}  // namespace

FrameInput C_liveinput::next() {
  FrameInput in;
  LiveKeys(in.keys);
  in.pad = plat::GetPadState();
  plat::GetMousePos(&in.mouseX, &in.mouseY);
  in.buttons = plat::GetMouseButtons();
  return in;
}

FrameInput C_scriptinput::next() {
  FrameInput in = script_->at(++frame_);
  if (liveEscape_) {
    unsigned char held[kKeyCount] = {};
    plat::GetKeyState(held);
    g_source.liveEscape = held[KEY_ESCAPE] != 0;
  }
  return in;
}

FrameInput C_recordinput::next() {
  const FrameInput in = inner_->next();
  recorder_->add(in);
  return in;
}

void SetInputSource(C_inputsource* source) {
  g_source.source = source;
  g_source.frame = FrameInput{};
  g_source.framesTaken = 0;
  g_source.liveEscape = false;
  g_source.pausePending = g_source.pauseThisFrame = false;
}

void PressPauseNextFrame() {
  g_source.pausePending = true;
}
bool PausePressPending() {
  return g_source.pausePending;
}

void TakeFrameInput() {
  g_source.pauseThisFrame = g_source.pausePending;
  g_source.pausePending = false;
  if (!g_source.source) return;
  g_source.frame = g_source.source->next();
  ++g_source.framesTaken;
}

bool LiveEscapeHeld() {
  return g_source.source && g_source.liveEscape;
}

int InputFramesTaken() {
  return g_source.framesTaken;
}

void ReadHeldKeys(unsigned char keys[kKeyCount]) {
  if (!g_source.source) {
    LiveKeys(keys);
    return;
  }
  std::memcpy(keys, g_source.frame.keys, kKeyCount);
}

int ReadPadBits() {
  return g_source.source ? g_source.frame.pad : plat::GetPadState();
}

void ReadMousePos(int* x, int* y) {
  if (!g_source.source) {
    plat::GetMousePos(x, y);
    return;
  }
  *x = g_source.frame.mouseX;
  *y = g_source.frame.mouseY;
}

int ReadMouseButtons() {
  return g_source.source ? g_source.frame.buttons : plat::GetMouseButtons();
}
