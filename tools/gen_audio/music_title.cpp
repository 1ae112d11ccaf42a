// Title theme: a sweet, lightly swinging love song in F major.
// Form A A' B B' (16 bars at 108 bpm, about 36 s); B' ends on C7 so the loop
// falls back onto the opening Fmaj7.
#include "tracks.h"

namespace qmaudio {

namespace {

// Chords, one symbol per beat.
constexpr const char* kChordsA = "Fmaj7 - Em7 A7 | Dm7 - Cm7 F7 | Bbmaj7 - Am7 Dm7 | Gm7 - C7 -";
constexpr const char* kChordsA2 = "Fmaj7 - Em7 A7 | Dm7 - Cm7 F7 | Bbmaj7 - C7 Am7 | Gm7 C7 F -";
constexpr const char* kChordsB = "Bbmaj7 - C7 - | Am7 - Dm7 - | Gm7 - C7 - | Fmaj7 - D7 -";
constexpr const char* kChordsB2 = "Gm7 - C7 - | Am7 - Dm7 - | Bbmaj7 - C7sus4 - | C7 - - -";

// Melody in eighths.
constexpr const char* kTuneA =
    "C5 F5 A5 C6 B5 G5 A5 E5 | F5 - A5 D6 C6 Bb5 A5 F5 | D6 - C6 Bb5 A5 C6 F5 A5 | G5 - Bb5 A5 G5 "
    "- E5 -";
constexpr const char* kTuneA2 =
    "C5 F5 A5 C6 B5 G5 A5 C#6 | D6 - A5 F5 Eb6 - D6 C6 | D6 - F6 D6 E6 C6 C6 A5 | Bb5 A5 G5 E5 F5 "
    "- - -";
constexpr const char* kTuneB =
    "D6 - - C6 Bb5 - G5 - | A5 - C6 E6 D6 - A5 - | Bb5 - D6 F6 E6 D6 C6 Bb5 | A5 - - C6 F#5 - A5 -";
constexpr const char* kTuneB2 =
    "G5 - Bb5 D6 C6 - Bb5 G5 | A5 - C6 E6 F6 - D6 A5 | Bb5 - D6 F6 F6 - - G6 | E6 - D6 C6 Bb5 - G5 "
    "-";

// A counter-line for the flute under B, mostly long notes.
constexpr const char* kCounterB =
    "F4 - - - E4 - - - | E4 - - - F4 - - - | D4 - - - E4 - - - | C4 - - - C4 - - -";

constexpr const char* kKickClap = "k...c..k..k.c...";
constexpr const char* kShaker = "z.zzz.zz";

}  // namespace

Song titleTheme() {
  Song s(108, 4, 16);
  const char* chords[4] = {kChordsA, kChordsA2, kChordsB, kChordsB2};
  const char* tunes[4] = {kTuneA, kTuneA2, kTuneB, kTuneB2};
  for (int part = 0; part < 4; ++part) {
    const double bar = part * 4;
    s.notes(inst::kBell, bar, 0.5, tunes[part], 1.0);
    s.stabs(inst::kEPiano, bar, 1, chords[part], ". x . x . x x -", 0.5, 4, 0.9);
    s.bass(inst::kBassTri, bar, 1, chords[part], "R - . R 5 - 8 -", 0.5, 2);
    s.drums(bar, 0.25, kKickClap, 4, 0.8);
    s.drums(bar, 0.5, kShaker, 4, 0.9);
  }
  // The B half gets a soft pad, a flute counter-line and a sparkling arpeggio.
  s.chords(inst::kPad, 8, 1, kChordsB, 4, 0.8);
  s.chords(inst::kPad, 12, 1, kChordsB2, 4, 0.8);
  s.notes(inst::kFlute, 8, 1, kCounterB, 0.5, 12);
  s.arp(inst::kPluck, 12, 1, kChordsB2, "0 1 2 3 2 1 2 3", 0.5, 5, 0.5);
  s.drums(0, 4, "x", 1, 0.8);
  s.drums(8, 4, "x", 1, 0.8);
  s.echo(0.75, 0.35, 0.5);
  return s;
}

}  // namespace qmaudio
