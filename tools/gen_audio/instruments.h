// Pitched instruments of the music synthesiser and the named presets the
// tracks use. A note renders into its own buffer (gate plus release).
#pragma once

#include <cstdint>

#include "synth.h"

namespace qmaudio {

struct Instrument {
  Wave wave = Wave::Square;
  double duty = 0.5;
  Adsr adsr;
  double cutoff = 0.0;     // low-pass base in Hz, 0 = open
  double cutoffEnv = 0.0;  // extra Hz at note start, falling at cutoffDecay per second
  double cutoffDecay = 0.0;
  double resonance = 0.7;
  double fmRatio = 0.0;  // sine FM (bells, electric piano) when > 0
  double fmIndex = 0.0;
  double fmDecay = 0.0;      // per second: brightness fades like a struck bar
  double detuneCents = 0.0;  // a second oscillator slightly off pitch, for width
  double vibHz = 0.0, vibDepth = 0.0, vibDelay = 0.0;  // depth as fraction of pitch
  double gain = 1.0;
  double echoSend = 0.0;  // share sent to the song's echo
};

// Same sound: every field equal (keep in step with the fields above).
bool operator==(const Instrument& a, const Instrument& b);

// Presets; each track picks from these so the whole soundtrack shares a sound.
namespace inst {
extern const Instrument kLeadSquare;  // bright melody, delayed vibrato
extern const Instrument kLeadPulse;   // thin 25 % pulse, for chiptune lines
extern const Instrument kFlute;       // soft triangle with vibrato
extern const Instrument kBell;        // FM bell / music box
extern const Instrument kEPiano;      // soft FM electric piano, for chords
extern const Instrument kPad;         // detuned saws through a low-pass
extern const Instrument kPluck;       // saw with a snapping filter, for arpeggios
extern const Instrument kBassTri;     // round triangle bass
extern const Instrument kBassSynth;   // punchy filtered square bass
extern const Instrument kOrgan;       // hollow square chords
}  // namespace inst

// One note: midi pitch (may be fractional), gate in seconds, velocity 0..1.
Buffer renderNote(const Instrument& ins, double midi, double gate, double velocity, int sampleRate);

}  // namespace qmaudio
