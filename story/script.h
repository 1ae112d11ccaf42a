// The story scripts as data: each script is a list of steps that the scene
// director runs one after another. Texts are written in UTF-8 and converted to
// the game's CP932 once, when the scripts are loaded.
#pragma once
#include <string>
#include <vector>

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
  std::string speaker;      // line steps; empty for narration
  std::string text;         // line steps, with the marks "B" (pause) and "@" (row break)
  int scene = 0, hold = 0;  // closing step: the next scene row and the black frames before it
};

struct Script {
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
Step Say(int number, const char* speaker, const char* text, std::vector<CellSet> cells = {},
         bool stopMusic = false);
Step Narrate(int number, const char* text);
Step Wait(int number);
Step Timed(int number, EntryFade entry, std::vector<Cue> cues, int end);
Step Closing(int number, int scene, int hold);

// The five tables, in UTF-8 (one file each).
Script OpeningScript();  // kind 4
Script RumourScript();   // kind 5
Script DishScript();     // kind 6
Script ProwlerScript();  // kind 7
Script HomeScript();     // kind 8

constexpr int kFirstScriptKind = 4;
constexpr int kLastScriptKind = 8;

// Converts every script to CP932; the first call does the work. The game calls
// it at start-up so that no conversion happens during play.
void LoadStoryScripts();
// The loaded script of a director kind (4 to 8); an empty script for any other.
const Script& StoryScript(int kind);
