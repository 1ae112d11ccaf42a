/*
 * Rewrites each frame's input so that a direction held on the ground turns into the double tap the
 * game reads as a dash. C_dashassistinput wraps another input source. Each next() takes the inner
 * frame, records whether the assist is on and, when it is, runs the frame through
 * C_dashassist::apply with the player's state from PlayerDashView. For each side, apply counts
 * ready frames, then clears that direction's key and pad bit on alternate frames.
 */
#include "app/dash_assist.h"

#include "app/globals.h"
#include "app/run_assists.h"
#include "player/kikuo.h"

namespace {

constexpr int kSides[2] = {ACT_LEFT, ACT_RIGHT};
// These match globals.h: main state 1 runs the scene and stage phase 0 is running.
constexpr int kRunningPhase = 0, kRunningState = 1;
constexpr int kStoredPadBits = 32;

bool Holds(const FrameInput& in, int action) {
  const int key = g_actionKey[action], bit = g_actionPad[action];
  const bool byKey = key >= 0 && key < kKeyCount && in.keys[key] != 0;
  // Bits of 32 and above are refused, which keeps the shift within an unsigned int.
  const bool byPad =
      bit >= 0 && bit < kStoredPadBits && ((static_cast<unsigned>(in.pad) >> bit) & 1u);
  return byKey || byPad;
}

void LetGo(FrameInput* in, int action) {
  const int key = g_actionKey[action], bit = g_actionPad[action];
  if (key >= 0 && key < kKeyCount) in->keys[key] = 0;
  if (bit >= 0 && bit < kStoredPadBits)
    in->pad = static_cast<int>(static_cast<unsigned>(in->pad) & ~(1u << bit));
}

}  // namespace

DashView PlayerDashView() {
  DashView v;
  // Outside a running stage the view stays all false, so apply clears both sides' counters.
  if (!g_player || g_mainState != kRunningState || g_stagePhase != kRunningPhase) return v;
  for (int s = 0; s < 2; ++s) {
    v.side[s].ready = g_player->dashReady(s == 0 ? -1 : 1);
    v.side[s].windowOpen = g_player->dashWindowOpen(s == 0 ? -1 : 1);
  }
  return v;
}

void C_dashassist::apply(FrameInput* in, const DashView& view) {
  const bool spare = Holds(*in, ACT_SPARE);
  const bool held[2] = {Holds(*in, kSides[0]), Holds(*in, kSides[1])};
  for (int s = 0; s < 2; ++s) {
    Side& side = sides_[s];
    // Both ways held stands the player still: no dash is meant.
    const bool meant = held[s] && !held[1 - s] && view.side[s].ready;
    if (!meant) {
      side = Side{};
      continue;
    }
    if (side.tapFrames == 0) {
      ++side.readyFrames;
      // The spare action skips the kHoldFrames wait.
      if (side.readyFrames < kHoldFrames && !spare) continue;
      // Two taps, or the one more a waiting first tap needs.
      side.tapFrames = view.side[s].windowOpen ? 2 : 4;
      side.readyFrames = 0;
    }
    // Let go on the first frame of each pair, held on the second.
    if (side.tapFrames % 2 == 0) LetGo(in, kSides[s]);
    --side.tapFrames;
  }
}

C_dashassistinput::~C_dashassistinput() {
  NoteDashAssistOn(false);
}

FrameInput C_dashassistinput::next() {
  FrameInput in = inner_->next();
  NoteDashAssistOn(*on_);
  if (*on_) assist_.apply(&in, PlayerDashView());
  return in;
}
