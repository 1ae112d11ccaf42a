// The game-over lament.
#include "tracks.h"

namespace qmaudio {

namespace {

// --- gameOver: music-box lament in C minor, 62 bpm (8 bars, 31 s) ---
constexpr const char* kOverChords = "Cm - | Ab - | Fm - | G7 - | Cm - | Ab Fm | Dm7b5 G7 | Cm G7";
constexpr const char* kOverTune =
    "G5 - - Eb5 C5 - D5 Eb5 | C6 - - Bb5 Ab5 - G5 - | F5 - Ab5 - C6 - Bb5 Ab5 | G5 - - - B4 - D5 - "
    "| "
    "Eb5 - - D5 C5 - G4 - | Ab4 - C5 Eb5 F5 - Ab5 - | Ab5 - F5 - G5 - D5 - | C5 - - - B4 - - -";

}  // namespace

Song gameOver() {
  Song s(62, 4, 8);
  s.notes(inst::kBell, 0, 0.5, kOverTune, 1.0);
  // This copy starts at bar 4 and runs eight bars, so its last four bars wrap onto the loop's
  // opening when rendered; the -12 drops it an octave.
  s.notes(inst::kFlute, 4, 0.5, kOverTune, 0.35, -12);
  s.chords(inst::kPad, 0, 2, kOverChords, 4, 1.0);
  s.arp(inst::kEPiano, 0, 2, kOverChords, "0 1 2 1", 1, 4, 0.6);
  // Each "R" holds the chord root for four beats, so in bars 6 to 8 the bass follows only the
  // first chord of each bar.
  s.bass(inst::kBassTri, 0, 2, kOverChords, "R - - -", 1, 2, 0.8);
  s.echo(1.0, 0.4, 0.5);
  return s;
}

}  // namespace qmaudio
