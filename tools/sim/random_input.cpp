#include "tools/sim/random_input.h"

namespace sim {
namespace {

struct Press {
  int key;     // DirectInput code on the keyboard
  int padBit;  // joypad bit of the default assignment
};
constexpr Press kLeft = {203, 1}, kRight = {205, 2}, kUp = {200, 3}, kDown = {208, 0};
constexpr Press kAttack = {44, 7}, kJump = {45, 6}, kPause = {46, 4}, kSpare = {30, 8};

// How the player behaves; chances are per mille per frame.
struct PlayStyle {
  // Weights of the next direction: right, left, none, down, up (the stage runs right).
  int directionWeights[5] = {40, 20, 22, 12, 6};
  int holdMin = 4, holdMax = 120;
  // A left or right hold sometimes starts with a tap and a gap: the double-tap dash.
  int dashTapChance = 250;
  int tapMin = 2, tapMax = 5, gapMin = 2, gapMax = 6;
  int jumpChance = 30, jumpMin = 1, jumpMax = 24;       // short hops and full jumps
  int attackChance = 40, attackMin = 1, attackMax = 4;  // attack, and confirm in menus
  int pauseChance = 3, pauseMin = 1, pauseMax = 3;
  int spareChance = 2, spareMin = 1, spareMax = 3;
  int clickChance = 6, clickMin = 1, clickMax = 3;  // the key-configuration screen
  int padChance = 150;  // of a switch of device, the pad instead of the keyboard
  int deviceMin = 300, deviceMax = 3000;
  int screenW = 512, screenH = 384;
};
constexpr PlayStyle kStyle;

const Press* const kDirections[5] = {&kRight, &kLeft, nullptr, &kDown, &kUp};

}  // namespace

C_randominput::C_randominput(std::uint64_t seed) : state_(seed) {}

// splitmix64: small, fast and the same on every platform and standard library.
std::uint64_t C_randominput::draw() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int C_randominput::below(int n) {
  return static_cast<int>(((draw() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
}

int C_randominput::between(int low, int high) {
  return low + below(high - low + 1);
}

bool C_randominput::chance(int perMille) {
  return below(1000) < perMille;
}

void C_randominput::press(Hold* h, int key, int padBit, int low, int high) {
  h->onPad = onPad_;
  h->code = onPad_ ? padBit : key;
  h->frames = between(low, high);
}

void C_randominput::pickDirection() {
  int total = 0;
  for (int w : kStyle.directionWeights) total += w;
  int pick = below(total), which = 0;
  while (pick >= kStyle.directionWeights[which]) pick -= kStyle.directionWeights[which++];
  const Press* p = kDirections[which];
  const int hold = between(kStyle.holdMin, kStyle.holdMax);
  if (!p) {
    direction_ = Hold{-1, false, hold};  // hands off the directions for a while
    return;
  }
  if ((p == &kLeft || p == &kRight) && chance(kStyle.dashTapChance)) {
    press(&direction_, p->key, p->padBit, kStyle.tapMin, kStyle.tapMax);
    tapGap_ = Hold{-1, false, between(kStyle.gapMin, kStyle.gapMax)};
    tapPendingKey_ = p->key;
    tapPendingBit_ = p->padBit;
    return;
  }
  press(&direction_, p->key, p->padBit, hold, hold);
}

void C_randominput::apply(Hold* h, FrameInput* in) {
  if (h->frames <= 0) return;
  --h->frames;
  if (h->code < 0) return;
  if (h->onPad) {
    in->pad = static_cast<int>(static_cast<unsigned>(in->pad) | (1u << h->code));
  } else {
    in->keys[h->code] = 1;
  }
}

FrameInput C_randominput::next() {
  FrameInput in;
  if (--deviceFrames_ <= 0) {
    onPad_ = chance(kStyle.padChance);
    deviceFrames_ = between(kStyle.deviceMin, kStyle.deviceMax);
  }
  if (direction_.frames <= 0) {
    if (tapGap_.frames > 0) {
      apply(&tapGap_, &in);  // released between the two presses of a dash
    } else if (tapPendingKey_ >= 0) {
      press(&direction_, tapPendingKey_, tapPendingBit_, kStyle.holdMin, kStyle.holdMax);
      tapPendingKey_ = tapPendingBit_ = -1;
    } else {
      pickDirection();
    }
  }
  apply(&direction_, &in);

  struct Button {
    Hold* hold;
    const Press* what;
    int chance, low, high;
  };
  const Button buttons[] = {
      {&jump_, &kJump, kStyle.jumpChance, kStyle.jumpMin, kStyle.jumpMax},
      {&attack_, &kAttack, kStyle.attackChance, kStyle.attackMin, kStyle.attackMax},
      {&pause_, &kPause, kStyle.pauseChance, kStyle.pauseMin, kStyle.pauseMax},
      {&spare_, &kSpare, kStyle.spareChance, kStyle.spareMin, kStyle.spareMax},
  };
  for (const Button& b : buttons) {
    if (b.hold->frames <= 0 && chance(b.chance))
      press(b.hold, b.what->key, b.what->padBit, b.low, b.high);
    apply(b.hold, &in);
  }

  if (clickFrames_ <= 0 && chance(kStyle.clickChance)) {
    mouseX_ = below(kStyle.screenW);
    mouseY_ = below(kStyle.screenH);
    clickFrames_ = between(kStyle.clickMin, kStyle.clickMax);
  }
  if (clickFrames_ > 0) {
    --clickFrames_;
    in.buttons = 1;
  }
  in.mouseX = mouseX_;
  in.mouseY = mouseY_;
  return in;
}

}  // namespace sim
