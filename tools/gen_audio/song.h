// A looping song written as text lines placed at bars.
//
// Note lines: one token per step, separated by blanks; "C5", "F#3", "Bb4" are
// notes, "-" holds the previous note one more step, "." is a rest and "|" is
// only a bar mark for the reader.
// Chord lines: one chord symbol per step ("C", "Am", "G7", "Fmaj7", "Dm7",
// "Bdim", "Csus4", "Eaug", "C6"), with "-" and "." as above.
// Bass and arpeggio patterns walk over the chord that sounds at each step:
// "R" root, "3" third, "5" fifth, "7" seventh, "8" octave, "-" hold, "." rest
// (bass); digits 0..6 pick chord tones upward, "-" holds, "." rests (arp).
// Drum lines: one letter per step (see drums.h), "." rest; upper-case K, S, H
// are accented hits; blanks and "|" are ignored.
//
// The render is one exact loop: notes that ring past the end come back at the
// start, and the echo runs around the loop, so the last sample leads straight
// into the first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "instruments.h"

namespace qmaudio {

// The same chord line moved by semitones, roots spelled with sharps ("Em" up 2
// is "F#m"), so a section can be repeated in another key.
std::string transposeChords(std::string_view symbols, int semitones);

class Song {
 public:
  Song(double bpm, int beatsPerBar, int bars);

  // Places a melody or bass line; bar may be fractional (a pickup).
  void notes(const Instrument& ins, double bar, double stepBeats, std::string_view line,
             double gain = 1.0, int transpose = 0);
  // Holds each chord for as long as its symbol lasts (pads, organ).
  void chords(const Instrument& ins, double bar, double stepBeats, std::string_view symbols,
              int octave, double gain = 1.0);
  // Strikes each chord on the x steps of rhythm (one rhythm step each rhythmBeats, repeated).
  void stabs(const Instrument& ins, double bar, double stepBeats, std::string_view symbols,
             std::string_view rhythm, double rhythmBeats, int octave, double gain = 1.0);
  // Bass line from a pattern over the chords (pattern repeated).
  void bass(const Instrument& ins, double bar, double stepBeats, std::string_view symbols,
            std::string_view pattern, double patternBeats, int octave, double gain = 1.0);
  // Broken chords from a pattern of chord-tone indices (repeated).
  void arp(const Instrument& ins, double bar, double stepBeats, std::string_view symbols,
           std::string_view pattern, double patternBeats, int octave, double gain = 1.0);
  // A drum line, repeated `times` times one after another.
  void drums(double bar, double stepBeats, std::string_view line, int times = 1, double gain = 1.0);
  // Echo on the instruments' send: delay in beats, feedback and return level.
  void echo(double beats, double feedback, double level);

  double beatsPerBar() const { return beatsPerBar_; }
  double seconds() const;
  // One seamless loop, peak near -1.5 dBFS.
  Buffer render(int sampleRate) const;

 private:
  struct NoteEvent {
    Instrument ins;
    double beat, beats, midi, velocity;
  };
  struct DrumEvent {
    char letter;
    double beat, velocity;
  };
  struct ChordSpan {
    double beat, beats;
    std::vector<int> tones;  // voiced midi notes, lowest first
    int root;                // midi root in the chosen octave
  };
  std::vector<ChordSpan> parseChords(double bar, double stepBeats, std::string_view symbols,
                                     int octave) const;
  const ChordSpan* chordAt(const std::vector<ChordSpan>& spans, double beat) const;
  // Walks a bass or arpeggio pattern over the chords, one step every patternBeats:
  // "-" lengthens the previous note; `place` gets each other step with its chord.
  template <typename Place>
  void walkPattern(double bar, double stepBeats, std::string_view symbols, std::string_view pattern,
                   double patternBeats, int octave, Place place);

  double bpm_;
  double beatsPerBar_;
  int bars_;
  double echoBeats_ = 0.0, echoFeedback_ = 0.0, echoLevel_ = 0.0;
  std::vector<NoteEvent> notes_;
  std::vector<DrumEvent> drums_;
};

}  // namespace qmaudio
