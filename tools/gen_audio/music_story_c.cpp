// Two story-scene tracks: the warm homecoming / ending and the gossip romp.
#include "tracks.h"

namespace qmaudio {

namespace {

// --- homeAtLast: tender Bb major ballad, 80 bpm, A A' B (12 bars, 36 s) ---
// Chords two beats each.
constexpr const char* kHomeChords[3] = {
    "Bbmaj7 - | Gm7 - | Ebmaj7 - | F7sus4 F7",
    "Bbmaj7 - | Dm7 Gm7 | Cm7 F7 | Bbmaj7 -",
    "Ebmaj7 - | Dm7 Gm7 | Cm7 - | F7sus4 F7",
};
constexpr const char* kHomeTune[3] = {
    "F5 - - D5 Bb5 - A5 - | G5 - - - D5 - F5 - | G5 - Bb5 - D6 - C6 Bb5 | C6 - - Bb5 A5 - - -",
    "F5 - - D5 Bb5 - C6 - | D6 - - C6 Bb5 - D6 - | Eb6 - D6 C6 A5 - C6 - | Bb5 - - - - - . .",
    "G5 - Bb5 - Eb6 - D6 - | F6 - - D6 D6 - Bb5 - | C6 - Eb6 - G6 - F6 Eb6 | F6 - - - Eb6 - C6 -",
};

// --- rumourMill: bouncy F major gossip, 124 bpm, A A' B A (16 bars, 31 s) ---
constexpr const char* kRumourChords[3] = {
    "F Dm | Gm7 C7 | F Dm | Gm7 C7",
    "F F7 | Bb Bbm | F D7 | Gm7 C7",
    "Bb C | Am Dm | Gm7 C7 | F C7",
};
constexpr const char* kRumourTune[3] = {
    "A5 . A5 G5 F5 . D5 . | G5 . Bb5 . G5 . E5 . | A5 . C6 . A5 F5 D5 . | G5 A5 Bb5 G5 C6 . . .",
    "A5 . A5 G5 F5 . Eb5 . | D5 . F5 . Db5 . F5 . | C5 . F5 A5 F#5 . A5 . | G5 . . . E5 . . .",
    "D6 - Bb5 . E6 - C6 . | C6 . A5 . D6 . A5 . | Bb5 . A5 . G5 . E5 . | F5 . A5 . G5 . E5 .",
};
constexpr const char* kRumourKick = "k.h.S.hkk.hkS.hh";

}  // namespace

Song homeAtLast() {
  Song s(80, 4, 12);
  for (int part = 0; part < 3; ++part) {
    const double bar = part * 4;
    s.notes(inst::kBell, bar, 0.5, kHomeTune[part], 1.0);
    s.chords(inst::kEPiano, bar, 2, kHomeChords[part], 4, 0.9);
    s.stabs(inst::kEPiano, bar, 2, kHomeChords[part], ". . . x . . x .", 0.5, 4, 0.5);
    s.chords(inst::kPad, bar, 2, kHomeChords[part], 3, 0.5);
    s.bass(inst::kBassTri, bar, 2, kHomeChords[part], "R - - 5", 1, 2);
    s.drums(bar, 0.25, "k.......r.....k.", 4, 0.5);
    s.drums(bar, 0.5, "h.h.h.hh", 4, 0.5);
  }
  // The flute joins an octave below for the B phrase, like a second voice.
  s.notes(inst::kFlute, 8, 0.5, kHomeTune[2], 0.45, -12);
  s.echo(0.75, 0.4, 0.45);
  return s;
}

Song rumourMill() {
  Song s(124, 4, 16);
  const int order[4] = {0, 1, 2, 0};
  for (int part = 0; part < 4; ++part) {
    const double bar = part * 4;
    const int p = order[part];
    s.notes(inst::kLeadPulse, bar, 0.5, kRumourTune[p], 1.0);
    s.stabs(inst::kOrgan, bar, 2, kRumourChords[p], ". x", 0.5, 4, 1.0);
    s.bass(inst::kBassSynth, bar, 2, kRumourChords[p], "R . 8 . 5 . 8 .", 0.5, 2);
    s.drums(bar, 0.25, kRumourKick, 4, 0.8);
  }
  // A chattering xylophone answer in the B part.
  s.arp(inst::kBell, 8, 2, kRumourChords[2], ". . 0 1 2 . . .", 0.25, 5, 0.35);
  s.echo(0.5, 0.25, 0.3);
  return s;
}

}  // namespace qmaudio
