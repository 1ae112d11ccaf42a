#include "story/script.h"

#include <utility>

#include "platform/encoding.h"

Step OpeningWait(int right, int left, int centre, std::vector<Cue> cues, int end) {
  Step s;
  s.number = 0;
  s.kind = StepKind::OpeningWait;
  s.cells = {Right(right), Left(left), Centre(centre)};
  s.cues = std::move(cues);
  s.end = end;
  return s;
}

Step Say(int number, const char* speaker, const char* text, std::vector<CellSet> cells,
         bool stopMusic) {
  Step s;
  s.number = number;
  s.kind = StepKind::Line;
  s.speaker = speaker;
  s.text = text;
  s.cells = std::move(cells);
  s.stopMusic = stopMusic;
  return s;
}

Step Narrate(int number, const char* text) {
  return Say(number, "", text);
}

Step Wait(int number) {
  Step s;
  s.number = number;
  s.kind = StepKind::Wait;
  return s;
}

Step Timed(int number, EntryFade entry, std::vector<Cue> cues, int end) {
  Step s;
  s.number = number;
  s.kind = StepKind::Timed;
  s.entry = entry;
  s.cues = std::move(cues);
  s.end = end;
  return s;
}

Step Closing(int number, int scene, int hold) {
  Step s;
  s.number = number;
  s.kind = StepKind::Closing;
  s.scene = scene;
  s.hold = hold;
  return s;
}

namespace {

using Maker = Script (*)();
constexpr Maker kMakers[] = {OpeningScript, RumourScript, DishScript, ProwlerScript, HomeScript};
constexpr int kScriptCount = kLastScriptKind - kFirstScriptKind + 1;
static_assert(sizeof(kMakers) / sizeof(kMakers[0]) == kScriptCount, "one table per script kind");

const std::vector<Script>& Loaded() {
  static const std::vector<Script> scripts = [] {
    std::vector<Script> all;
    for (Maker make : kMakers) {
      Script s = make();
      for (Step& st : s.steps) {
        st.speaker = plat::Utf8ToCp932(st.speaker);
        st.text = plat::Utf8ToCp932(st.text);
      }
      all.push_back(std::move(s));
    }
    return all;
  }();
  return scripts;
}

}  // namespace

void LoadStoryScripts() {
  Loaded();
}

const Script& StoryScript(int kind) {
  static const Script kNone;
  if (kind < kFirstScriptKind || kind > kLastScriptKind) return kNone;
  return Loaded()[kind - kFirstScriptKind];
}
