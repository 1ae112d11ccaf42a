#include "platform/fake/fake.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/journal.h"
#include "platform/prefetch.h"

namespace fake {
namespace {

struct State {
  std::vector<Call> calls;
  std::vector<PictureInfo> pictures;
  std::set<std::string> failing;
  std::vector<std::string> sounds;
  std::map<int, int> playCounts;
  std::set<int> playing;
  unsigned char keys[256] = {};
  int pad = 0, mouseX = 0, mouseY = 0, mouseButtons = 0;
  int touchHeld = 0, touchPressed = 0;
  bool quit = false;
  int clock = 0;
  bool drawing = true;  // off: clears, draws and presents are not recorded
  bool windowActive = true;
  int desktopMax = 2, refreshHz = 60;
  plat::WindowMode mode;
  bool synced = false;
  GroupVolume volumes[2];
  std::map<int, plat::SoundGroup> groups;
  bool held = false;
};
// A function-local static, so the state exists from first use, and every caller shares the same
// one.
State& S() {
  static State s;
  return s;
}
void Record(Call c) {
  S().calls.push_back(std::move(c));
}
// Clears, draws and presents, which plat::SetDrawing(false) silences.
void RecordDraw(Call c) {
  if (S().drawing) Record(std::move(c));
}

}  // namespace

// Handles from before this point stop resolving; the journal kept by JournalSound and JournalLog
// is not cleared here.
void Reset() {
  S() = State{};
}
const std::vector<Call>& Calls() {
  return S().calls;
}
void ClearCalls() {
  S().calls.clear();
}
// Matching calls are copied out in the order they were recorded.
std::vector<Call> CallsOf(Op op) {
  std::vector<Call> out;
  std::copy_if(S().calls.begin(), S().calls.end(), std::back_inserter(out),
               [op](const Call& c) { return c.op == op; });
  return out;
}
// An out-of-range handle, such as the -1 from a failed load, yields an empty path with cell -1.
PictureInfo Picture(int handle) {
  if (handle < 0 || handle >= static_cast<int>(S().pictures.size())) return {};
  return S().pictures[static_cast<size_t>(handle)];
}
void FailLoadsOf(const std::string& path) {
  S().failing.insert(path);
}
std::string SoundPath(int handle) {
  if (handle < 0 || handle >= static_cast<int>(S().sounds.size())) return {};
  return S().sounds[static_cast<size_t>(handle)];
}
int SoundPlayCount(int handle) {
  // operator[] adds a zero entry for a handle never played, so the answer is 0.
  return S().playCounts[handle];
}
bool SoundPlaying(int handle) {
  return S().playing.count(handle) > 0;
}
void SetKey(int code, bool held) {
  // Codes outside 0..255 are ignored rather than written out of bounds.
  if (code >= 0 && code < 256) S().keys[code] = held ? 1 : 0;
}
void SetPad(int mask) {
  S().pad = mask;
}
void SetMouse(int x, int y, int buttons) {
  S().mouseX = x;
  S().mouseY = y;
  S().mouseButtons = buttons;
}
void SetTouch(int held, int pressed) {
  S().touchHeld = held;
  S().touchPressed = pressed;
}
void SetQuit(bool quit) {
  S().quit = quit;
}
void SetClock(int ms) {
  S().clock = ms;
}

void SetWindowActive(bool active) {
  S().windowActive = active;
}
void SetDesktopMaxScale(int scale) {
  S().desktopMax = scale;
}
void SetRefreshHz(int hz) {
  S().refreshHz = hz;
}
plat::WindowMode WindowModeNow() {
  return S().mode;
}
bool Synced() {
  return S().synced;
}
GroupVolume VolumeOf(plat::SoundGroup group) {
  return S().volumes[group == plat::SoundGroup::Music ? 1 : 0];
}
plat::SoundGroup GroupOf(int handle) {
  auto it = S().groups.find(handle);
  // A handle that was never given a group reads as Effects.
  return it == S().groups.end() ? plat::SoundGroup::Effects : it->second;
}
bool SoundsHeld() {
  return S().held;
}

}  // namespace fake

namespace plat {
using fake::Call;
using fake::Op;
using fake::S;

bool Init(const InitOptions&) {
  return true;
}
void Shutdown() {}
// Nothing is pumped; the result is just the flag SetQuit stored.
bool PumpMessages() {
  return S().quit;
}
bool ClearScreen() {
  fake::RecordDraw({Op::Clear});
  return true;
}
void Present() {
  fake::RecordDraw({Op::Present});
}

// The cell geometry is ignored. Each cell takes the next picture index: with 3 pictures stored and
// total 4, the handles are 3..6 for cells 0..3. A failing path stores nothing and sets every
// handle to -1.
bool LoadDivPicture(const std::string& path, int total, int, int, int, int, int* handles,
                    bool mirrored) {
  const bool fail = S().failing.count(path) > 0;
  for (int i = 0; i < total; ++i) {
    if (fail) {
      handles[i] = -1;
      continue;
    }
    handles[i] = static_cast<int>(S().pictures.size());
    S().pictures.push_back({path, i, mirrored});
  }
  return !fail;
}

void DrawPicture(float x, float y, int handle, bool transparent) {
  Call c{Op::DrawPicture, handle, x, y};
  c.transparent = transparent;
  fake::RecordDraw(c);
}
void DrawRotaPicture(float x, float y, float scale, float angle, int handle, bool transparent) {
  Call c{Op::DrawRota, handle, x, y, scale, angle};
  c.transparent = transparent;
  fake::RecordDraw(c);
}
// Uses Record, not RecordDraw, so it is kept even while drawing is off.
void SetBlendMode(Blend mode, int param) {
  Call c{Op::Blend};
  c.i1 = static_cast<int>(mode);
  c.i2 = param;
  fake::Record(c);
}
void SetScaleFilter(Filter f) {
  Call c{Op::Filter};
  c.i1 = static_cast<int>(f);
  fake::Record(c);
}
Colour MakeColour(int r, int g, int b) {
  // Each component is masked to 8 bits and packed as 0xRRGGBB; r = 257 becomes 1.
  return static_cast<Colour>(((r & 255) << 16) | ((g & 255) << 8) | (b & 255));
}
void FillBox(int x1, int y1, int x2, int y2, Colour col) {
  Call c{Op::FillBox};
  c.i1 = x1;
  c.i2 = y1;
  c.i3 = x2;
  c.i4 = y2;
  c.colour = col;
  fake::RecordDraw(c);
}
void SetClipBox(int x1, int y1, int x2, int y2) {
  Call c{Op::ClipBox};
  c.i1 = x1;
  c.i2 = y1;
  c.i3 = x2;
  c.i4 = y2;
  fake::RecordDraw(c);
}
void ClearClipBox() {
  fake::RecordDraw({Op::ClearClip});
}
void DrawString(int x, int y, const std::string& text, Colour col) {
  Call c{Op::DrawString, -1, static_cast<float>(x), static_cast<float>(y)};
  c.colour = col;
  c.text = text;
  fake::RecordDraw(c);
}
void LogPrint(const std::string& text) {
  Call c{Op::Log};
  c.text = text;
  fake::Record(c);
  JournalLog(text);
}

// Nothing to decode ahead: loads here only record their path.
void PrefetchPictures(const std::vector<std::string>&) {}
void PrefetchSounds(const std::vector<std::string>&) {}

// Loading the same path twice gives two different handles.
int LoadSound(const std::string& path) {
  if (S().failing.count(path)) return -1;
  S().sounds.push_back(path);
  return static_cast<int>(S().sounds.size()) - 1;
}
void SetSoundVolume(int handle, int volume255) {
  Call c{Op::SoundVolume, handle};
  c.i1 = volume255;
  fake::Record(c);
}
// The call is recorded even for a negative handle, but only non-negative handles are counted,
// marked playing and journalled; they are not range-checked.
void PlaySound(int handle, Play mode, bool fromStart) {
  Call c{Op::SoundPlay, handle};
  c.i1 = static_cast<int>(mode);
  c.i2 = fromStart ? 1 : 0;
  fake::Record(c);
  if (handle < 0) return;
  ++S().playCounts[handle];
  S().playing.insert(handle);
  JournalSound(handle);
}
void StopSound(int handle) {
  fake::Record({Op::SoundStop, handle});
  S().playing.erase(handle);
}
bool IsSoundPlaying(int handle) {
  return S().playing.count(handle) > 0;
}

void GetKeyState(unsigned char keys[256]) {
  std::copy(S().keys, S().keys + 256, keys);
}
int GetPadState() {
  return S().pad;
}
void GetMousePos(int* x, int* y) {
  *x = S().mouseX;
  *y = S().mouseY;
}
void EndInputFrame() {}
// Pressed bits are reported once, while held bits stay until SetTouch: with held 1 and pressed 16
// this returns 17, then 1.
int TakeTouchControls() {
  const int bits = S().touchHeld | S().touchPressed;
  S().touchPressed = 0;
  return bits;
}

int GetMouseButtons() {
  return S().mouseButtons;
}

int NowMs() {
  return S().clock;
}
// Advances the fake clock instead of waiting: from 100, SleepMs(16) makes NowMs read 116.
void SleepMs(int ms) {
  S().clock += ms;
}

void SetScriptedInput(const unsigned char keys[256], int pad, int mouseX, int mouseY, int buttons) {
  std::copy(keys, keys + 256, S().keys);
  S().pad = pad;
  fake::SetMouse(mouseX, mouseY, buttons);
}
bool SaveScreenshot(const std::string&) {
  return false;
}
void SetDrawing(bool on) {
  S().drawing = on;
}

void SetSoundGroup(int handle, SoundGroup group) {
  S().groups[handle] = group;
}
// Level and of are stored and recorded exactly as given.
void SetGroupVolume(SoundGroup group, int level, int of) {
  S().volumes[group == SoundGroup::Music ? 1 : 0] = {level, of};
  Call c{Op::GroupVolume};
  c.i1 = group == SoundGroup::Music ? 1 : 0;
  c.i2 = level;
  c.i3 = of;
  fake::Record(c);
}
// Only the flag changes; the set of playing sounds is left as it is.
void HoldAllSounds(bool hold) {
  S().held = hold;
}

int DesktopMaxScale() {
  return S().desktopMax;
}
void SetWindowMode(const WindowMode& mode) {
  S().mode = mode;
  // A windowed scale is clamped to 1..desktopMax, so with desktopMax 2 a scale of 5 becomes 2 and
  // 0 becomes 1. A fullscreen scale is kept as given, and a later SetDesktopMaxScale does not
  // re-clamp.
  if (!mode.fullscreen) S().mode.scale = std::max(1, std::min(mode.scale, S().desktopMax));
}
WindowMode CurrentWindowMode() {
  return S().mode;
}
int DisplayRefreshHz() {
  return S().refreshHz;
}
bool SetPresentSync(bool on) {
  S().synced = on;
  return true;
}
bool PresentSynced() {
  return S().synced;
}
// Recorded exactly like Present, so a test cannot tell the two apart.
void PresentAgain() {
  fake::RecordDraw({Op::Present});
}
bool WindowActive() {
  return S().windowActive;
}
// Advances the clock by the full wait whether or not the window is active.
void WaitForWindow(int ms) {
  S().clock += ms;
}

}  // namespace plat
