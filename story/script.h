// The story scripts as data: each script is a list of steps that the scene
// director runs one after another. A line's text is the text table's
// "story.<script>.<step>" and its speaker "who.<speaker>"; both are converted
// to the game's CP932 once per language, when the scripts are loaded.
#pragma once
#include <string>
#include <vector>

#include "app/text.h"

enum class StepKind { OpeningWait, Line, Wait, Timed, Closing };
enum class SlotId { Right, Left, Centre };  // stands kyara1, kyara2, kyara3
enum class CueKind { FadeIn, Sound };
enum class EntryFade { None, Feedio, Feedout2 };

// Something a step does when its timer reaches `at`.
struct Cue {
  int at = 0;
  CueKind kind = CueKind::FadeIn;
  int arg = 0;  // FadeIn: the SlotId; Sound: index into the sound table
};

struct CellSet {
  SlotId slot = SlotId::Right;
  int cell = 0;
};

struct Step {
  int number = 0;  // the g_storyStep value
  StepKind kind = StepKind::Wait;
  std::vector<CellSet> cells;  // opening wait: all three slots; line: expressions set first
  std::vector<Cue> cues;       // opening wait and timed steps
  int end = 0;                 // opening wait and timed steps: the timer value that ends them
  EntryFade entry = EntryFade::None;
  bool stopMusic = false;   // line steps
  std::string speaker;      // line steps; empty for narration. A key until loaded, then the name
  std::string text;         // line steps once loaded, with the wrap's pause and row-break marks
  int scene = 0, hold = 0;  // closing step: the next scene row and the black frames before it
};

struct Script {
  const char* name = "";  // the middle of its lines' text keys
  int skipScene = 0;  // the row the skip button fades to
  std::vector<Step> steps;
};

// Builders that keep the script tables readable.
inline CellSet Right(int cell) {
  return {SlotId::Right, cell};
}
inline CellSet Left(int cell) {
  return {SlotId::Left, cell};
}
inline CellSet Centre(int cell) {
  return {SlotId::Centre, cell};
}
inline Cue FadeIn(int at, SlotId s) {
  return {at, CueKind::FadeIn, static_cast<int>(s)};
}
inline Cue Sound(int at, int index) {
  return {at, CueKind::Sound, index};
}
Step OpeningWait(int right, int left, int centre, std::vector<Cue> cues, int end);
// `speaker` is the key after "who."; the text is looked up by script and step.
Step Say(int number, const char* speaker, std::vector<CellSet> cells = {}, bool stopMusic = false);
Step Narrate(int number);
Step Wait(int number);
Step Timed(int number, EntryFade entry, std::vector<Cue> cues, int end);
Step Closing(int number, int scene, int hold);

// The five tables (one file each).
Script OpeningScript();  // kind 4
Script RumourScript();   // kind 5
Script DishScript();     // kind 6
Script ProwlerScript();  // kind 7
Script HomeScript();     // kind 8

constexpr int kFirstScriptKind = 4;
constexpr int kLastScriptKind = 8;

// Fills in every script's texts in both languages, in CP932; the first call does
// the work. The game calls it at start-up so that no conversion happens during play.
void LoadStoryScripts();
// The loaded script of a director kind (4 to 8) in the language of g_lang; an
// empty script for any other kind.
const Script& StoryScript(int kind);
const Script& StoryScript(int kind, Lang lang);
// The text keys of a line step of `script`: its text and its speaker ("" for narration).
std::string LineTextKey(const Script& script, const Step& step);
std::string SpeakerKey(const Step& step);
