// Small offline synthesiser: oscillators, envelopes, filters and buffer helpers
// shared by the sound effects and the music tracks. Everything is plain
// sample-by-sample float math so that a run always yields the same bytes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qmaudio {

using Buffer = std::vector<float>;

constexpr double kPi = 3.14159265358979323846;

// xorshift32: our own noise source, so the output never depends on the library.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t nextU32();
  float nextFloat();  // uniform in [-1, 1)

 private:
  uint32_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One oscillator; phase in cycles. Square and saw use PolyBLEP so high notes
// do not alias into whistles at 22050 Hz.
class Osc {
 public:
  explicit Osc(uint32_t seed = 1) : rng_(seed) {}
  // freq in Hz; duty only for Square. Noise is sample-and-hold at freq.
  float next(Wave wave, double freq, double sampleRate, double duty = 0.5);
  double phase() const { return phase_; }

 private:
  double phase_ = 0.0;
  float held_ = 0.0f;
  Rng rng_;
};

// Topology-preserving state-variable filter (low-pass output); stable under
// fast cutoff sweeps.
class LowPass {
 public:
  void setCutoff(double hz, double sampleRate, double resonance = 0.7);
  float process(float in);

 private:
  double g_ = 1.0, k_ = 1.4, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

// One-pole high-pass, for hats and for removing DC.
class HighPass {
 public:
  void setCutoff(double hz, double sampleRate);
  float process(float in);

 private:
  double a_ = 0.0, prevIn_ = 0.0, prevOut_ = 0.0;
};

struct Adsr {
  double attack = 0.005;  // seconds
  double decay = 0.1;     // seconds to fall to sustain
  double sustain = 0.7;   // level 0..1
  double release = 0.08;  // seconds after the gate closes
  // Level at time t (s) of a note whose gate is open for gate seconds.
  double level(double t, double gate) const;
};

// MIDI note number of a token such as "C4", "F#3" or "Bb5"; -1 if it is none.
int parseNote(std::string_view token);
double midiToHz(double midi);

float peak(const Buffer& b);
float rms(const Buffer& b);
void scale(Buffer& b, float gain);
// Scales so the largest sample sits at dbfs (e.g. -3).
void normalizePeak(Buffer& b, double dbfs);
// Gentle tanh saturation used on the music bus to tame summed peaks.
void softClip(Buffer& b, float drive);

}  // namespace qmaudio
