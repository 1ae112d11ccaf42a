// The stage chase: the schoolboy running from his pursuer through the park,
// the shopping street and along the river. Players hear it for minutes, so it
// runs 64 bars (96 s at 160 bpm) before it comes round again:
//
//   bar  0  riff      E minor hook, pulse lead doubled an octave down
//   bar  4  theme     the running tune over a rock beat
//   bar 12  theme'    the tune again with a rippling arpeggio, new ending to G
//   bar 20  street    G major, bouncy: four on the floor, off-beat organ stabs
//   bar 28  river     breakdown: flute, pads and a water arpeggio, shaker only
//   bar 36  build     C#7 pedal, snare roll and a rising figure
//   bar 40  riff      up a tone, F# minor
//   bar 44  theme     up a tone, doubled
//   bar 52  bridge    the climax: long notes in rising thirds
//   bar 60  turn      3-3-2 hits over C D B7 that fall back onto the riff
#include "tracks.h"

namespace qmaudio {

namespace {

struct Form {
  static constexpr double kBpm = 160;
  static constexpr int kBars = 64;
  static constexpr double kRiffBar = 0, kThemeBar = 4, kTheme2Bar = 12, kStreetBar = 20,
                          kRiverBar = 28, kBuildBar = 36, kRiffUpBar = 40, kThemeUpBar = 44,
                          kBridgeBar = 52, kTurnBar = 60;
  static constexpr int kKeyUp = 2;  // the second half sits a whole tone higher
};

// Chords, one symbol per two beats unless noted.
constexpr const char* kRiffChords = "Em - | Em - | C D | B7 -";
constexpr const char* kThemeChords = "Em - | C - | D - | Bm - | Em - | C - | Am - | B7 -";
constexpr const char* kTheme2Chords = "Em - | C - | D - | Bm - | C - | D - | Em - | Am D7";
constexpr const char* kStreetChords = "G Em | C D | Bm Em | Am D | G Em | C D | Bm E7 | Am D7";
constexpr const char* kRiverChords =
    "Cmaj7 | Bm7 | Am7 | Bm7 | Cmaj7 | Bm7 | Am7 | D";  // a bar each
constexpr const char* kBuildChords = "C#7sus4 - | C#7sus4 - | C#7sus4 - | C#7 -";
constexpr const char* kBridgeChords = "D - | E - | C#m - | F#m - | Bm - | C#m - | D - | E -";
constexpr const char* kTurnChords = "C - | D - | B7sus4 - | B7 -";

// Lines in eighths unless noted.
constexpr const char* kRiff =
    "E5 E5 G5 E5 A5 E5 Bb5 B5 | E5 E5 G5 E5 D6 B5 A5 G5 | E5 G5 C6 G5 F#5 A5 D6 A5 | "
    "B5 - A5 - F#5 - D#5 -";
constexpr const char* kTheme[2] = {
    "E5 - G5 - B5 - E6 - | D6 - C6 B5 C6 - G5 - | A5 - F#5 - A5 - D6 C6 | B5 - - - A5 - G5 F#5",
    "E5 - G5 - B5 - E6 F#6 | G6 - - E6 - - C6 - | A5 - C6 - E6 - D6 C6 | B5 - - A5 F#5 - D#5 -",
};
// Second ending of the theme, turning towards G major.
constexpr const char* kThemeEnd =
    "E6 - - D6 E6 - G6 - | F#6 - - E6 D6 - A5 - | B5 - - A5 G5 - E5 G5 | C6 - A5 - D6 - C6 -";
constexpr const char* kStreet[2] = {
    "B5 . B5 C6 D6 . E6 . | E6 - C6 . D6 - A5 . | F#5 . F#5 A5 B5 . G5 . | C6 - A5 . D6 - F#5 .",
    "B5 . B5 C6 D6 . E6 . | G6 - E6 . F#6 - D6 . | D6 - B5 . G#5 - B5 . | C6 - A5 . F#5 - A5 C6",
};
// Flute over the river, in quarters.
constexpr const char* kRiver[2] = {
    "E5 G5 B5 - | A5 - F#5 - | G5 - E5 C5 | D5 - - -",
    "E5 G5 B5 - | D6 - B5 - | C6 - B5 A5 | F#5 - - -",
};
// Build: a three-note cell against the beat, then a sixteenth run down to the new tonic.
constexpr const char* kBuild =
    "C#5 F#5 G#5 C#5 F#5 G#5 C#5 F#5 | G#5 C#5 F#5 G#5 C#5 F#5 G#5 B5 | "
    "C#6 F#6 G#6 C#6 F#6 G#6 C#6 F#6";
constexpr const char* kBuildRun =  // sixteenths
    "G#6 E#6 C#6 B5 G#6 E#6 C#6 B5 G#6 E#6 C#6 B5 C#6 B5 G#5 E#5";
// The bridge: a falling line, then rising thirds.
constexpr const char* kBridge[2] = {
    "A5 D6 F#6 - - - E6 D6 | E6 - - - B5 - G#5 B5 | C#6 - E6 - G#6 - E6 C#6 | F#6 - - - - - C#6 -",
    "D6 - - - B5 - D6 - | E6 - - - C#6 - E6 - | F#6 - - - D6 - F#6 - | G#6 - - - - - B5 D6",
};
// Thirds under the second half of the bridge.
constexpr const char* kBridgeHarmony =
    "B5 - - - F#5 - B5 - | C#6 - - - G#5 - C#6 - | D6 - - - A5 - D6 - | E6 - - - - - G#5 B5";
constexpr const char* kTurn =
    "E6 - - D6 - - C6 - | F#6 - - E6 - - D6 - | E6 - - - F#6 - E6 - | D#6 - B5 - A5 F#5 D#5 B4";

// Bass and arpeggio patterns, eighths unless noted.
constexpr const char* kRiffBass = "R R 8 R 5 R 8 R";
constexpr const char* kThemeBass = "R R R 8 R R 5 8";
constexpr const char* kStreetBass = "R 8 . 8 R 8 . 8";
constexpr const char* kRiverBass = "R - - - - - 5 -";
constexpr const char* kBuildBass =
    "R - R - R - R - | R - R - R - R - | R R R R R R R R | R R R R R R R R";
constexpr const char* kBridgeBass = "R R 8 R R 8 R 8";
constexpr const char* kTurnBass =
    "R - - R - - R - | R - - R - - R - | R R R R R R R R | R R R R R R R R";
constexpr const char* kRipple = "0 1 2 3 4 3 2 1";  // sixteenths
constexpr const char* kOffbeat = ". x . x";         // eighths

// Drums, one bar of sixteenths each.
constexpr const char* kBeat = "K...s..k..k.s...";
constexpr const char* kBeatPush = "K...s..k..k.s.ss";  // end of a four-bar phrase
constexpr const char* kHats8 = "h.H.h.H.h.H.h.H.";
constexpr const char* kHats16 = "hhHhhhHhhhHhhhHh";
constexpr const char* kFillToms = "K.s.s.ssTTTTmmtt";
constexpr const char* kFillSnare = "K...s..kSSSSTTmm";
constexpr const char* kStreetKick = "k...k...k...k...";
constexpr const char* kStreetClap = "....c.......c...";
constexpr const char* kStreetHats = "hhohhhohhhohhhoh";
constexpr const char* kStreetOut = "k...c...k...ccTT";
constexpr const char* kRiverKick = "k.......r.......";
constexpr const char* kShaker = "z.zzz.zzz.zzz.zz";
constexpr const char* kBuildKick = "k...k...k...k...";
constexpr const char* kRoll[4] = {"s...s...s...s...", "s.s.s.s.s.s.s.s.", "ssssssssssssssss",
                                  "SSSSSSSSSSSSSSSS"};
constexpr const char* kTurnHits = "K.....K.....K...";
constexpr const char* kTurnSnare = "S.....S.....S.ss";
constexpr const char* kTurnFill = "S.S.TTTTmmmmtttt";

struct Level {
  static constexpr double kLead = 1.0;
  static constexpr double kDouble = 0.45;  // the same line an octave down
  static constexpr double kHarmony = 0.6;
  static constexpr double kStreetLead = 1.5;  // the thin pulse needs more to lead
  static constexpr double kPad = 1.0;
  static constexpr double kArp = 0.45;
  static constexpr double kStabs = 1.2;
  static constexpr double kFlute = 0.9;
  static constexpr double kRiverBass = 0.6;
  static constexpr double kBell = 0.35;
  static constexpr double kCrash = 0.9;
  static constexpr double kHats = 0.9;
  static constexpr double kQuietDrums = 0.6;
  static constexpr double kTurnSnare = 0.8;
  static constexpr double kRollFrom = 0.5, kRollStep = 0.15;  // the build's snare swells
};

// The standard groove for n bars, pushing into every fourth bar's end.
void rockBeat(Song& s, double bar, int bars, const char* hats) {
  for (int i = 0; i < bars; ++i) s.drums(bar + i, 0.25, i % 4 == 3 ? kBeatPush : kBeat);
  s.drums(bar, 0.25, hats, bars, Level::kHats);
}

void crash(Song& s, double bar) {
  s.drums(bar, 4, "x", 1, Level::kCrash);
}

void riff(Song& s, double bar, int up) {
  const std::string chords = transposeChords(kRiffChords, up);
  s.notes(inst::kLeadPulse, bar, 0.5, kRiff, Level::kLead, up);
  s.notes(inst::kLeadSquare, bar, 0.5, kRiff, Level::kDouble, up - 12);
  s.bass(inst::kBassSynth, bar, 2, chords, kRiffBass, 0.5, 2);
  s.chords(inst::kPad, bar, 2, chords, 4, Level::kPad);
  rockBeat(s, bar, 3, up ? kHats16 : kHats8);
  s.drums(bar + 3, 0.25, kFillSnare);
  crash(s, bar);
}

// Eight bars of the theme; `doubled` adds the octave-down line and the arpeggio.
void theme(Song& s, double bar, int up, bool doubled) {
  const std::string chords = transposeChords(kThemeChords, up);
  for (int half = 0; half < 2; ++half) {
    s.notes(inst::kLeadSquare, bar + 4 * half, 0.5, kTheme[half], Level::kLead, up);
    if (doubled)
      s.notes(inst::kLeadPulse, bar + 4 * half, 0.5, kTheme[half], Level::kDouble, up - 12);
  }
  if (doubled) s.arp(inst::kPluck, bar, 2, chords, kRipple, 0.25, 4, Level::kArp);
  s.bass(inst::kBassSynth, bar, 2, chords, kThemeBass, 0.5, 2);
  s.chords(inst::kPad, bar, 2, chords, 4, Level::kPad);
  rockBeat(s, bar, 7, doubled ? kHats16 : kHats8);
  s.drums(bar + 7, 0.25, kFillToms);
  crash(s, bar);
  if (doubled) crash(s, bar + 4);
}

// The theme's first half, then its second ending over a rippling arpeggio.
void themeAgain(Song& s, double bar) {
  s.notes(inst::kLeadSquare, bar, 0.5, kTheme[0], Level::kLead);
  s.notes(inst::kLeadSquare, bar + 4, 0.5, kThemeEnd, Level::kLead);
  s.arp(inst::kPluck, bar, 2, kTheme2Chords, kRipple, 0.25, 4, Level::kArp);
  s.bass(inst::kBassSynth, bar, 2, kTheme2Chords, kThemeBass, 0.5, 2);
  s.chords(inst::kPad, bar, 2, kTheme2Chords, 4, Level::kPad);
  rockBeat(s, bar, 7, kHats16);
  s.drums(bar + 7, 0.25, kFillSnare);
  crash(s, bar);
}

void street(Song& s, double bar) {
  s.notes(inst::kLeadPulse, bar, 0.5, kStreet[0], Level::kStreetLead);
  s.notes(inst::kLeadPulse, bar + 4, 0.5, kStreet[1], Level::kStreetLead);
  s.notes(inst::kBell, bar + 4, 0.5, kStreet[1], Level::kBell);
  s.stabs(inst::kOrgan, bar, 2, kStreetChords, kOffbeat, 0.5, 4, Level::kStabs);
  s.bass(inst::kBassSynth, bar, 2, kStreetChords, kStreetBass, 0.5, 2);
  s.drums(bar, 0.25, kStreetKick, 7);
  s.drums(bar + 7, 0.25, kStreetOut);
  s.drums(bar, 0.25, kStreetClap, 7);
  s.drums(bar, 0.25, kStreetHats, 8, Level::kHats);
  crash(s, bar);
}

void river(Song& s, double bar) {
  s.notes(inst::kFlute, bar, 1, kRiver[0], Level::kFlute);
  s.notes(inst::kFlute, bar + 4, 1, kRiver[1], Level::kFlute);
  s.notes(inst::kBell, bar + 4, 1, kRiver[1], Level::kBell, 12);
  s.chords(inst::kPad, bar, 4, kRiverChords, 4, Level::kPad);
  s.arp(inst::kPluck, bar, 4, kRiverChords, kRipple, 0.25, 4, Level::kArp);
  s.bass(inst::kBassTri, bar, 4, kRiverChords, kRiverBass, 0.5, 2, Level::kRiverBass);
  s.drums(bar, 0.25, kRiverKick, 8, Level::kQuietDrums);
  s.drums(bar, 0.25, kShaker, 8, Level::kQuietDrums);
}

void build(Song& s, double bar) {
  s.notes(inst::kLeadPulse, bar, 0.5, kBuild, Level::kLead);
  s.notes(inst::kLeadPulse, bar + 3, 0.25, kBuildRun, Level::kLead);
  s.chords(inst::kPad, bar, 2, kBuildChords, 4, Level::kPad);
  s.bass(inst::kBassSynth, bar, 2, kBuildChords, kBuildBass, 0.5, 2);
  s.drums(bar, 0.25, kBuildKick, 4);
  for (int i = 0; i < 4; ++i)
    s.drums(bar + i, 0.25, kRoll[i], 1, Level::kRollFrom + Level::kRollStep * i);
}

void bridge(Song& s, double bar) {
  s.notes(inst::kLeadSquare, bar, 0.5, kBridge[0], Level::kLead);
  s.notes(inst::kLeadSquare, bar + 4, 0.5, kBridge[1], Level::kLead);
  s.notes(inst::kLeadPulse, bar + 4, 0.5, kBridgeHarmony, Level::kHarmony);
  s.arp(inst::kPluck, bar, 2, kBridgeChords, kRipple, 0.25, 4, Level::kArp);
  s.bass(inst::kBassSynth, bar, 2, kBridgeChords, kBridgeBass, 0.5, 2);
  s.chords(inst::kPad, bar, 2, kBridgeChords, 4, Level::kPad);
  rockBeat(s, bar, 3, kHats16);
  s.drums(bar + 3, 0.25, kFillToms);
  rockBeat(s, bar + 4, 3, kHats16);
  s.drums(bar + 7, 0.25, kFillSnare);
  crash(s, bar);
  crash(s, bar + 4);
}

void turn(Song& s, double bar) {
  s.notes(inst::kLeadSquare, bar, 0.5, kTurn, Level::kLead);
  s.notes(inst::kLeadPulse, bar, 0.5, kTurn, Level::kDouble, -12);
  s.chords(inst::kPad, bar, 2, kTurnChords, 4, Level::kPad);
  s.bass(inst::kBassSynth, bar, 2, kTurnChords, kTurnBass, 0.5, 2);
  s.drums(bar, 0.25, kTurnHits, 2);
  s.drums(bar, 0.25, kTurnSnare, 2, Level::kTurnSnare);
  s.drums(bar, 0.25, kHats16, 3, Level::kHats);
  s.drums(bar + 2, 0.25, kBeatPush);
  s.drums(bar + 3, 0.25, kTurnFill);
  crash(s, bar);
}

}  // namespace

Song chase() {
  Song s(Form::kBpm, 4, Form::kBars);
  riff(s, Form::kRiffBar, 0);
  theme(s, Form::kThemeBar, 0, false);
  themeAgain(s, Form::kTheme2Bar);
  street(s, Form::kStreetBar);
  river(s, Form::kRiverBar);
  build(s, Form::kBuildBar);
  riff(s, Form::kRiffUpBar, Form::kKeyUp);
  theme(s, Form::kThemeUpBar, Form::kKeyUp, true);
  bridge(s, Form::kBridgeBar);
  turn(s, Form::kTurnBar);
  s.echo(0.75, 0.25, 0.3);
  return s;
}

}  // namespace qmaudio
