/*
 * Builds story steps and the five built-in scripts, then fills in their words. For every line
 * step, the text is looked up under a key made from the script's name and the step number, and the
 * speaker under "who." plus its name. Both are converted from UTF-8 to CP932. Both languages are
 * built once, together, on first use, and StoryScript picks one by kind and language.
 */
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

Step Say(int number, const char* speaker, std::vector<CellSet> cells, bool stopMusic) {
  Step s;
  s.number = number;
  s.kind = StepKind::Line;
  s.speaker = speaker;
  s.cells = std::move(cells);
  s.stopMusic = stopMusic;
  return s;
}

Step Narrate(int number) {
  return Say(number, "");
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
// Table order maps kinds: kFirstScriptKind gets OpeningScript, the next kind RumourScript, and so
// on.
constexpr Maker kMakers[] = {OpeningScript, RumourScript, DishScript, ProwlerScript, HomeScript};
constexpr int kScriptCount = kLastScriptKind - kFirstScriptKind + 1;
static_assert(sizeof(kMakers) / sizeof(kMakers[0]) == kScriptCount, "one table per script kind");

std::vector<Script> LoadAll(Lang lang) {
  std::vector<Script> all;
  for (Maker make : kMakers) {
    Script s = make();
    for (Step& st : s.steps) {
      if (st.kind != StepKind::Line) continue;
      st.text = plat::Utf8ToCp932(TextUtf8(LineTextKey(s, st).c_str(), lang));
      const std::string who = SpeakerKey(st);
      // An empty speaker stays empty; otherwise the field, until now the key's stem, is replaced
      // by the translated name.
      st.speaker = who.empty() ? who : plat::Utf8ToCp932(TextUtf8(who.c_str(), lang));
    }
    all.push_back(std::move(s));
  }
  return all;
}

// Both languages are loaded together: the language may change between scenes.
const std::vector<Script>& Loaded(Lang lang) {
  // A function-local static, so both tables are built on the first call and only then.
  static const std::vector<Script> scripts[2] = {[] { return LoadAll(Lang::Ja); }(),
                                                 [] { return LoadAll(Lang::En); }()};
  // Every language other than Japanese uses the English table.
  return scripts[lang == Lang::Ja ? 0 : 1];
}

}  // namespace

std::string LineTextKey(const Script& script, const Step& step) {
  return std::string("story.") + script.name + "." + std::to_string(step.number);
}

std::string SpeakerKey(const Step& step) {
  return step.speaker.empty() ? std::string() : "who." + step.speaker;
}

void LoadStoryScripts() {
  // Calling this early does the loading at that point rather than on the first StoryScript call.
  Loaded(Lang::Ja);
}

const Script& StoryScript(int kind, Lang lang) {
  // Out-of-range kinds get a script with no steps, so their runScript finds nothing to run.
  static const Script kNone;
  if (kind < kFirstScriptKind || kind > kLastScriptKind) return kNone;
  return Loaded(lang)[kind - kFirstScriptKind];
}

const Script& StoryScript(int kind) {
  return StoryScript(kind, g_lang);
}
