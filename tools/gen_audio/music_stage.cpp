// The stage chase and the game-over lament.
#include "tracks.h"

namespace qmaudio {

namespace {

// --- chase: driving A minor, 152 bpm, riff A B riff (24 bars, 38 s) ---
// Chords two beats each.
constexpr const char* kRiffChords = "Am - | Am - | F G | E7 -";
constexpr const char* kChaseChordsA = "Am - | F - | C - | G - | Am - | F - | C - | G -";
constexpr const char* kChaseChordsB = "Dm - | Am - | Dm - | E7 - | F - | G - | E7 - | E7 -";

// Four bars of eighths, 32 half-beat steps; "." rests keep the gaps without lengthening the note
// before them.
constexpr const char* kRiff =
    "A4 A4 C5 A4 D5 A4 E5 A4 | A4 A4 C5 A4 G5 E5 D5 C5 | F5 . F5 E5 G5 . G5 F5 | E5 . . . E5 D5 C5 "
    "B4";
constexpr const char* kChaseA =
    "E5 - A5 - C6 - B5 A5 | C6 - - A5 F5 - A5 - | G5 - E5 G5 C6 - D6 E6 | D6 - - - B5 - G5 - | "
    "E5 - A5 - C6 - B5 A5 | C6 - F6 - E6 - C6 - | D6 - C6 - E6 - G6 - | G6 - - F6 E6 - D6 -";
constexpr const char* kChaseB =
    "F6 - E6 D6 A5 - D6 - | C6 - B5 A5 E5 - A5 - | F5 - A5 - D6 - F6 - | E6 - - - G#5 - B5 - | "
    "A5 - C6 - F6 - E6 - | D6 - B5 - G5 - D6 - | E6 - D6 - C6 - B5 - | G#5 - - - - - E5 -";

// Sixteen quarter-beat letters make exactly one bar, so the repeat counts below are counts of
// bars.
constexpr const char* kKickSnare = "k...s..k.k..s...";
// A capital H is played as an accented hat at full gain instead of the normal 0.75.
constexpr const char* kHats = "hhHhhhHhhhHhhhHh";
// The drum parser drops the blanks, so this is still sixteen steps, one bar.
constexpr const char* kFill = "s.s.ssss mmmm TTTT";  // last bar before the riff returns

// --- gameOver: music-box lament in C minor, 62 bpm (8 bars, 31 s) ---
constexpr const char* kOverChords = "Cm - | Ab - | Fm - | G7 - | Cm - | Ab Fm | Dm7b5 G7 | Cm G7";
constexpr const char* kOverTune =
    "G5 - - Eb5 C5 - D5 Eb5 | C6 - - Bb5 Ab5 - G5 - | F5 - Ab5 - C6 - Bb5 Ab5 | G5 - - - B4 - D5 - "
    "| "
    "Eb5 - - D5 C5 - G4 - | Ab4 - C5 Eb5 F5 - Ab5 - | Ab5 - F5 - G5 - D5 - | C5 - - - B4 - - -";

}  // namespace

Song chase() {
  Song s(152, 4, 24);
  s.notes(inst::kLeadPulse, 0, 0.5, kRiff, 1.0);
  // The riff returns for bars 20 to 23, matching the last section entry below.
  s.notes(inst::kLeadPulse, 20, 0.5, kRiff, 1.0);
  s.notes(inst::kLeadSquare, 4, 0.5, kChaseA, 1.0);
  s.notes(inst::kLeadSquare, 12, 0.5, kChaseB, 1.0);
  // Riff under the riff sections an octave down makes them hit harder.
  s.notes(inst::kLeadSquare, 0, 0.5, kRiff, 0.45, -12);
  s.notes(inst::kLeadSquare, 20, 0.5, kRiff, 0.45, -12);

  // Section start bars: with two-beat chords the riff chord line covers four bars and each chase
  // line eight, so the four sections fill bars 0 to 24.
  const double sections[4] = {0, 4, 12, 20};
  const char* chords[4] = {kRiffChords, kChaseChordsA, kChaseChordsB, kRiffChords};
  for (int i = 0; i < 4; ++i) {
    s.bass(inst::kBassSynth, sections[i], 2, chords[i], "R R 8 R 5 R 8 R", 0.5, 2);
    s.chords(inst::kPad, sections[i], 2, chords[i], 4, 0.7);
    // A single "x" hit lands on each section's first beat.
    s.drums(sections[i], 4, "x", 1, 0.9);
  }
  // Steps 3 and 4 go past a triad's three tones, so they repeat its lowest tones an octave up.
  s.arp(inst::kPluck, 12, 2, kChaseChordsB, "0 1 2 3 4 3 2 1", 0.25, 4, 0.35);
  // Kick and snare run 23 bars and leave bar 23 to the fill, while the hats run through all 24.
  s.drums(0, 0.25, kKickSnare, 23, 1.0);
  s.drums(0, 0.25, kHats, 24, 1.0);
  s.drums(23, 0.25, kFill, 1, 0.9);
  // Repeats come every three quarters of a beat, about 0.3 s at 152 bpm.
  s.echo(0.75, 0.25, 0.3);
  return s;
}

Song gameOver() {
  Song s(62, 4, 8);
  s.notes(inst::kBell, 0, 0.5, kOverTune, 1.0);
  s.notes(inst::kFlute, 4, 0.5, kOverTune, 0.35, -12);
  s.chords(inst::kPad, 0, 2, kOverChords, 4, 1.0);
  s.arp(inst::kEPiano, 0, 2, kOverChords, "0 1 2 1", 1, 4, 0.6);
  s.bass(inst::kBassTri, 0, 2, kOverChords, "R - - -", 1, 2, 0.8);
  s.echo(1.0, 0.4, 0.5);
  return s;
}

}  // namespace qmaudio
