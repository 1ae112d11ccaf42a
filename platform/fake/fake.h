// The recording fake platform for unit tests: every draw, sound and log call is
// recorded with its exact arguments, and input comes from what the test sets.
#pragma once
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/video.h"
#include "platform/window.h"

namespace fake {

enum class Op {
  DrawPicture,
  DrawRota,
  Blend,
  Filter,
  FillBox,
  ClipBox,  // i1..i4 the box
  ClearClip,
  DrawString,
  Log,
  SoundVolume,
  SoundPlay,
  SoundStop,
  Clear,
  Present,
  GroupVolume  // i1 the group (0 effects, 1 music), i2 level, i3 of
};

struct Call {
  Call(Op o, int h = -1, float px = 0, float py = 0, float s = 0, float a = 0)
      : op(o), handle(h), x(px), y(py), scale(s), angle(a) {}
  Op op;
  int handle = -1;
  float x = 0, y = 0, scale = 0, angle = 0;
  int i1 = 0, i2 = 0, i3 = 0, i4 = 0;  // rectangle, blend mode/param, volume, play mode/fromStart
  bool transparent = false;
  plat::Colour colour = 0;
  std::string text;
};

// What a picture handle refers to: which load, which cell, mirrored or not.
struct PictureInfo {
  std::string path;
  int cell = -1;
  bool mirrored = false;
};

void Reset();  // forget calls, pictures, sounds and input
const std::vector<Call>& Calls();
void ClearCalls();
std::vector<Call> CallsOf(Op op);

PictureInfo Picture(int handle);
// Paths whose loads fail (as a missing or corrupt file would).
void FailLoadsOf(const std::string& path);
std::string SoundPath(int handle);
int SoundPlayCount(int handle);
bool SoundPlaying(int handle);

void SetKey(int code, bool held);
void SetPad(int mask);
void SetMouse(int x, int y, int buttons);
// The on-screen touch controls held, and pressed since the game last took them
// (plat::TouchControl bits; the presses are taken once).
void SetTouch(int held, int pressed = 0);
void SetQuit(bool quit);
void SetClock(int ms);

// The window as the game sees it: in front of the player or not, its mode, the
// desktop's largest scale, the display's refresh.
void SetWindowActive(bool active);
void SetDesktopMaxScale(int scale);
void SetRefreshHz(int hz);
plat::WindowMode WindowModeNow();
bool Synced();
// The player's volume of a group as last set: level out of `of`.
struct GroupVolume {
  int level = 1, of = 1;
};
GroupVolume VolumeOf(plat::SoundGroup group);
plat::SoundGroup GroupOf(int handle);
bool SoundsHeld();

}  // namespace fake
