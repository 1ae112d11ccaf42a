/*
 * Drives a story scene through one object type whose kind picks its role. A script director looks
 * up the step whose number equals the shared g_storyStep and runs it. When the step finishes, the
 * director writes the next step's number and hands over within the same update. Portrait stands
 * read the slots the steps fill to pick their picture and fade, and the backdrop watches the step
 * number to end itself. All of this stops while g_stagePhase is above zero.
 */
#include "story/mkodogu.h"

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "app/text.h"
#include "platform/video.h"
#include "screens/fades.h"
#include "story/key_line.h"
#include "story/serihu.h"

namespace {

struct DirectorTable {
  int standDrawOrder = 50;
  int backdropDrawOrder = 30;
  double standScale = 0.75;
  int portraitCells = kPortraitCells;
  double standY = 224;
  // The index is kind minus 1: kind 1 stands at 416, kind 2 at 96 and kind 3 at 256.
  double standX[3] = {416, 96, 256};  // right, left, centre
  int fadeStep = 5;
  int backdropCell = 13;  // of the background sheet
  double backdropX = 256, backdropY = 192;
  int backdropResetStep = 1;
  int backdropCutStep = 7;  // the step of the opening's fade cut
  int backdropLife = 52;    // updates into that step: the cut has just gone black
  int lineFontSize = 12, lineCharDelay = 8, lineAlpha = 255;
  // An English character carries about two fifths of a Japanese one: the same
  // line takes about as long to appear in either language.
  int lineCharDelayLatin = 3;
  double lineX = 256, lineY = 320;
  int seVolume = 200;
  int kindRight = 1, kindCentre = 3, kindBackdrop = 50;
};
constexpr DirectorTable kDir;

enum Fade { kHidden = 0, kFadingIn = 1, kShown = 2, kFadingOut = 3 };

PortraitSlot& SlotOf(SlotId id) {
  switch (id) {
    case SlotId::Left:
      return g_portraitLeft;
    case SlotId::Centre:
      return g_portraitCentre;
    case SlotId::Right:
    default:
      return g_portraitRight;
  }
}

bool IsStand(int kind) {
  return kind >= kDir.kindRight && kind <= kDir.kindCentre;
}
bool IsScript(int kind) {
  return kind >= kFirstScriptKind && kind <= kLastScriptKind;
}

}  // namespace

C_mkodogu::C_mkodogu(double x_, double y_, int kind_)
    : kind(kind_), script(&StoryScript(kind_)), defaultPic(pic) {
  name = "mkodogu";
  x = x_;
  y = y_;
  drawOrder = kind == kDir.kindBackdrop ? kDir.backdropDrawOrder : kDir.standDrawOrder;
  if (IsStand(kind)) {
    smooth = 1;
    scale = kDir.standScale;
  }
}

void C_mkodogu::update() {
  if (g_stagePhase > 0) return;
  if (IsStand(kind)) updateStand();
  if (IsScript(kind)) {
    // The line naming the skip and fast-forward keys comes with the script.
    if (!keyLineMade_) AddFront(new C_keyline());
    keyLineMade_ = true;
    trySkip();
    runScript();
  }
  if (kind == kDir.kindBackdrop) updateBackdrop();
}

void C_mkodogu::updateStand() {
  const int index = kind - kDir.kindRight;
  PortraitSlot& slot = SlotOf(static_cast<SlotId>(index));
  pic = defaultPic;
  // A cell outside 0..portraitCells-1, such as -1, falls back to the default picture.
  if (slot.cell >= 0 && slot.cell < kDir.portraitCells) pic = g_portraitPics[slot.cell];
  x = g_scrollX + kDir.standX[index];
  y = g_scrollY + kDir.standY;
  switch (slot.fade) {
    case kHidden:
      alpha = 0;
      break;
    case kFadingIn:
      // At 5 per update, a fade from 0 reaches 255 on the 51st update and then marks the slot
      // shown.
      alpha += kDir.fadeStep;
      if (alpha >= 255) {
        alpha = 255;
        slot.fade = kShown;
      }
      break;
    case kShown:
      alpha = 255;
      break;
    case kFadingOut:
      alpha -= kDir.fadeStep;
      if (alpha <= 0) {
        alpha = 0;
        slot.fade = kHidden;
      }
      break;
    default:
      break;
  }
}

void C_mkodogu::updateBackdrop() {
  x = g_scrollX + kDir.backdropX;
  y = g_scrollY + kDir.backdropY;
  pic = g_bgPics[kDir.backdropCell];
  if (g_storyStep == kDir.backdropResetStep) timer = 0;
  // The timer is cleared at step 1, so at step 7 the 52nd update sets lifeState to 2.
  if (g_storyStep == kDir.backdropCutStep && ++timer >= kDir.backdropLife) lifeState = 2;
}

void C_mkodogu::trySkip() {
  // Acts only when the jump count is exactly 1, and only once, since skipUsed then stays 1.
  // Closing also checks skipUsed, so the scene is not faded out twice.
  if (skipUsed != 0 || actionCount(ACT_JUMP) != 1) return;
  StopMusic();
  AddFront(new C_feedout(script->skipScene, 0));
  skipUsed = 1;
}

void C_mkodogu::runScript() {
  const std::vector<Step>& steps = script->steps;
  // A finished step hands over in the same update; each step is entered at most
  // once per update, so a malformed table cannot spin.
  for (size_t guard = 0; guard <= steps.size(); ++guard) {
    size_t i = 0;
    while (i < steps.size() && steps[i].number != g_storyStep) ++i;
    if (i == steps.size() || !runStep(steps[i]) || i + 1 == steps.size()) return;
    // The next number comes from table order. With steps numbered 0, 1, 2, finishing step 1 sets
    // g_storyStep to 2, and step 2 runs in the same update.
    g_storyStep = steps[i + 1].number;
  }
}

void C_mkodogu::runCues(const Step& step) {
  for (const Cue& c : step.cues) {
    // The timer is raised before cues run, so a cue at 1 fires on the step's first update.
    if (c.at != timer) continue;
    if (c.kind == CueKind::FadeIn) SlotOf(static_cast<SlotId>(c.arg)).fade = kFadingIn;
    if (c.kind == CueKind::Sound) PlaySe(kDir.seVolume, c.arg);
  }
}

bool C_mkodogu::runStep(const Step& step) {
  switch (step.kind) {
    case StepKind::OpeningWait:
      if (timer == 0) {
        // On the first update only, all three slots are set hidden with their cells.
        for (const CellSet& c : step.cells) SlotOf(c.slot) = PortraitSlot{kHidden, c.cell};
      }
      ++timer;
      runCues(step);
      return timer >= step.end;
    case StepKind::Line: {
      if (step.stopMusic) StopMusic();
      for (const CellSet& c : step.cells) SlotOf(c.slot).cell = c.cell;
      auto* line = new C_serihu(step.text, kDir.lineFontSize,
                                g_lang == Lang::En ? kDir.lineCharDelayLatin : kDir.lineCharDelay,
                                g_scrollX + kDir.lineX, g_scrollY + kDir.lineY, kDir.lineAlpha,
                                false, step.speaker);
      AddFront(line);
      currentLine = line;
      // A line step finishes at once; the Wait that follows holds until the line reports closing.
      return true;
    }
    case StepKind::Wait:
      if (currentLine == nullptr || currentLine->closeStep <= 0) return false;
      currentLine = nullptr;
      // Clearing the timer here makes a timed step after a Wait count from 0.
      timer = 0;
      return true;
    case StepKind::Timed:
      if (timer == 0) {
        if (step.entry == EntryFade::Feedio) AddFront(new C_feedio());
        if (step.entry == EntryFade::Feedout2) AddFront(new C_feedout2());
      }
      ++timer;
      runCues(step);
      return timer >= step.end;
    case StepKind::Closing:
      if (timer == 0) {
        if (skipUsed == 0) {
          StopMusic();
          AddFront(new C_feedout(step.scene, step.hold));
          skipUsed = 1;
        }
        // Setting timer to 1 keeps the fade from being added again; Closing never finishes, so the
        // script stays on this step.
        timer = 1;
      }
      return false;
  }
  return false;
}

void C_mkodogu::draw() {
  if (smooth == 1) plat::SetScaleFilter(plat::Filter::Smooth);
  plat::SetBlendMode(plat::Blend::Alpha, alpha);
  // x and y hold positions with the scroll added, so the scroll is taken off here; angle is in
  // degrees.
  plat::DrawRotaPicture(static_cast<float>(x - g_scrollX), static_cast<float>(y - g_scrollY),
                        static_cast<float>(scale), static_cast<float>(angle * kDegToRad), pic,
                        true);
  plat::SetBlendMode(plat::Blend::None, 0);
  if (smooth == 1) plat::SetScaleFilter(plat::Filter::Nearest);
}
