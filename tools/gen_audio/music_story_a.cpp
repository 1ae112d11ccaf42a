// Two story-scene tracks: the walk home (opening) and the prowler warning.
#include "tracks.h"

namespace qmaudio {

namespace {

// --- walkHome: carefree C major stroll, 96 bpm, A A' B A'' (16 bars, 40 s) ---
// Chords two beats each.
constexpr const char* kWalkChords[4] = {
    "C Am7 | Dm7 G7 | Em7 Am7 | Dm7 G7",
    "C Am7 | Dm7 G7 | Em7 A7 | Dm7 G7",
    "F G | Em Am | Dm7 G | Csus4 C",
    "C Am7 | Dm7 G7 | F G7 | C G7",
};
// Melody in eighths, bouncy with rests.
constexpr const char* kWalkTune[4] = {
    "G5 . E5 G5 A5 . C6 . | F5 . D5 F5 A5 . G5 . | E5 . G5 B5 C6 - A5 . | D5 F5 A5 C6 B5 - - .",
    "G5 . E5 G5 A5 . C6 . | F5 . D5 F5 A5 . G5 . | E5 . G5 B5 C#6 - A5 . | D6 . C6 A5 G5 - - .",
    "A5 - C6 - B5 - D6 - | G5 - B5 - C6 - E6 - | F6 - E6 D6 B5 - G5 - | F5 - - - E5 - - .",
    "G5 . E5 G5 A5 . C6 . | F5 . D5 F5 A5 . G5 . | A5 . C6 A5 B5 . D6 . | C6 - G5 E5 D5 . . .",
};
constexpr const char* kWalkDrums = "k.h.r.h.k.h.r.hh";

// --- prowlerTalk: tiptoeing D minor, 112 bpm, A A' B B' (16 bars, 34 s) ---
constexpr const char* kProwlChords[4] = {
    "Dm - | Dm - | Gm - | A7 -",
    "Dm - | Dm - | Bb - | A7 -",
    "Gm - | Dm - | Gm - | A7 -",
    "Bb - | Gm - | E7 - | A7 -",
};
constexpr const char* kProwlTune[4] = {
    "A4 . . A4 D5 . E5 . | F5 . E5 . D5 . . . | G4 . . G4 Bb4 . D5 . | C#5 . E5 . A5 . . .",
    "A4 . . A4 D5 . E5 . | F5 . G5 . A5 . . . | Bb5 . A5 . G5 . F5 . | E5 . C#5 . A4 . . .",
    "D5 . . D5 G5 . Bb5 . | A5 . F5 . D5 . . . | D5 . . D5 G5 . Bb5 . | A5 - - - G5 . E5 .",
    "F5 . D5 . Bb4 . D5 . | G5 . Bb5 . D6 . . . | B5 . G#5 . E5 . D5 . | C#5 . . . E5 . . .",
};
constexpr const char* kProwlDrums = "k...r..zk.k.r..z";

}  // namespace

Song walkHome() {
  Song s(96, 4, 16);
  for (int part = 0; part < 4; ++part) {
    const double bar = part * 4;
    s.notes(inst::kLeadPulse, bar, 0.5, kWalkTune[part], 1.0);
    s.stabs(inst::kEPiano, bar, 2, kWalkChords[part], ". x", 0.5, 4, 0.9);
    s.bass(inst::kBassTri, bar, 2, kWalkChords[part], "R . 5 . 8 . 5 .", 0.5, 2);
    s.drums(bar, 0.25, kWalkDrums, 4, 0.8);
  }
  // The B section opens up with a flute doubling the tune an octave down.
  s.notes(inst::kFlute, 8, 0.5, kWalkTune[2], 0.45, -12);
  s.chords(inst::kPad, 8, 2, kWalkChords[2], 4, 0.6);
  s.echo(0.5, 0.3, 0.4);
  return s;
}

Song prowlerTalk() {
  Song s(112, 4, 16);
  for (int part = 0; part < 4; ++part) {
    const double bar = part * 4;
    // Plucked, staccato melody: the sneaking of a comedy detective.
    s.notes(inst::kPluck, bar, 0.5, kProwlTune[part], 1.0);
    s.bass(inst::kBassSynth, bar, 2, kProwlChords[part], "R . 5 . 8 . 5 .", 0.5, 2);
    s.drums(bar, 0.25, kProwlDrums, 4, 0.8);
  }
  // The second half gains a low organ and the clarinet-like square lead.
  s.chords(inst::kOrgan, 8, 2, kProwlChords[2], 4, 0.7);
  s.chords(inst::kOrgan, 12, 2, kProwlChords[3], 4, 0.7);
  s.notes(inst::kLeadSquare, 8, 0.5, kProwlTune[2], 0.5, -12);
  s.notes(inst::kLeadSquare, 12, 0.5, kProwlTune[3], 0.5, -12);
  s.drums(15, 0.5, ". . . . t . m T", 1, 0.8);
  s.echo(0.75, 0.3, 0.35);
  return s;
}

}  // namespace qmaudio
