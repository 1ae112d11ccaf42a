// Two story-scene tracks: the ominous home-cooking waltz and a calm park tune.
#include "tracks.h"

namespace qmaudio {

namespace {

// --- strangeDish: music-box waltz in A minor, 3/4 at 144 bpm, A A' B (24 bars, 30 s) ---
// One chord per bar (three beats).
constexpr const char* kDishChords[3] = {
    "Am | Am | E7 | E7 | Am | Am | Dm | E7",
    "Am | Am | E7 | E7 | F | Dm | E7 | Am",
    "Dm | Am | E7 | Am | Dm | Am | F | E7",
};
// Melody in eighths, six to a bar; chromatic slips keep it uneasy.
constexpr const char* kDishTune[3] = {
    "E5 - A5 - C6 - | B5 - - - A5 - | G#5 - B5 - D6 - | C6 - B5 - - - | "
    "A5 - C6 - E6 - | D#6 - E6 - - - | F6 - E6 - D6 - | C6 - B5 - G#5 -",
    "E5 - A5 - C6 - | B5 - - - A5 - | G#5 - B5 - D6 - | C6 - B5 - - - | "
    "A5 - C6 - F6 - | E6 - D6 - A5 - | G#5 - B5 - D6 - | C6 - - - - .",
    "F5 - E5 - F5 - | E5 - D#5 - E5 - | D5 - C#5 - D5 - | C5 - - - B4 - | "
    "A4 - D5 - F5 - | E5 - A5 - C6 - | C6 - A5 - F5 - | E5 - G#5 - B5 -",
};

// --- parkStroll: sunny G major, 92 bpm, A A' B (12 bars, 31 s) ---
constexpr const char* kParkChords[3] = {
    "G - | Em - | C - | D -",
    "G - | Em - | Am7 - | D7 -",
    "C D | Bm7 Em | Am7 D7 | G D7",
};
constexpr const char* kParkTune[3] = {
    "D5 - G5 - B5 - A5 G5 | E5 - - - B4 - - - | C5 - E5 - G5 - E5 C5 | D5 - - - F#5 - A5 -",
    "B5 - A5 G5 D5 - G5 - | E5 - G5 - B5 - - - | C6 - B5 A5 E5 - G5 - | F#5 - - - A5 - C6 -",
    "E6 - D6 C6 D6 - A5 - | D6 - B5 A5 B5 - G5 - | C6 - A5 G5 F#5 - A5 - | G5 - - - . . . .",
};

}  // namespace

Song strangeDish() {
  Song s(144, 3, 24);
  for (int part = 0; part < 3; ++part) {
    const double bar = part * 8;
    s.notes(part == 2 ? inst::kFlute : inst::kBell, bar, 0.5, kDishTune[part],
            part == 2 ? 0.9 : 1.0);
    // Oom-pah-pah: bass on one, organ on two and three.
    s.bass(inst::kBassTri, bar, 3, kDishChords[part], "R . . 5 . .", 1, 2);
    s.stabs(inst::kOrgan, bar, 3, kDishChords[part], ". x x", 1, 4, 0.9);
    s.drums(bar, 1, "k h h", 8, 0.6);
  }
  // A music box echoes the B tune an octave up, slightly behind.
  s.notes(inst::kBell, 16.0 + 1.0 / 3.0, 0.5, kDishTune[2], 0.35, 12);
  s.echo(1.5, 0.3, 0.35);
  return s;
}

Song parkStroll() {
  Song s(92, 4, 12);
  for (int part = 0; part < 3; ++part) {
    const double bar = part * 4;
    s.notes(inst::kFlute, bar, 0.5, kParkTune[part], 1.0);
    s.arp(inst::kPluck, bar, 2, kParkChords[part], "0 2 1 2 3 2 1 2", 0.5, 4, 0.6);
    s.bass(inst::kBassTri, bar, 2, kParkChords[part], "R - - 5 8 - 5 -", 0.5, 2);
    s.drums(bar, 0.25, "k.z.r.z.k.zkr.zz", 4, 0.6);
  }
  s.chords(inst::kPad, 8, 2, kParkChords[2], 4, 0.6);
  s.echo(0.75, 0.3, 0.4);
  return s;
}

}  // namespace qmaudio
