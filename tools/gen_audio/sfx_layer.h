// A sound effect is a few layers summed: each layer one tone, noise burst or
// short tune with a pitch glide, envelope and filters. Layers are built with
// chained setters so the effect table reads like a recipe:
//   tone(Wave::Square, 300, 900, 0.15).env(0.003, 0.06).lp(4000).vol(0.8)
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace qmaudio {

struct Layer {
  Wave wave = Wave::Sine;
  double f0 = 440.0, f1 = 440.0;  // pitch glide start and end, Hz (exponential)
  double start = 0.0, dur = 0.1;  // seconds
  double attack = 0.004, release = 0.03;
  double decayRate = 0.0;  // exponential fall per second, 0 = flat
  double gain = 1.0;
  double duty = 0.5;
  double lp0 = 0.0, lp1 = 0.0, reso = 0.7;  // low-pass sweep, 0 = open
  double hpHz = 0.0;
  double vibHz = 0.0, vibDepth = 0.0;    // pitch wobble, fraction of f
  double tremHz = 0.0, tremDepth = 0.0;  // amplitude wobble
  double fmRatio = 0.0, fmIndex = 0.0;   // sine FM when ratio > 0 (bells)
  std::string tune;                      // note tokens, one per step; f0/f1 then ignored
  double step = 0.1;                     // seconds per tune step
  int repeats = 1;
  double every = 0.0;  // seconds between repeats
  uint32_t seed = 1;

  Layer& at(double t) {
    start = t;
    return *this;
  }
  Layer& env(double a, double r) {
    attack = a;
    release = r;
    return *this;
  }
  Layer& decay(double rate) {
    decayRate = rate;
    return *this;
  }
  Layer& vol(double g) {
    gain = g;
    return *this;
  }
  Layer& pulse(double d) {
    duty = d;
    return *this;
  }
  Layer& lp(double from, double to = -1.0, double q = 0.7) {
    lp0 = from;
    lp1 = to < 0.0 ? from : to;
    reso = q;
    return *this;
  }
  Layer& hp(double hz) {
    hpHz = hz;
    return *this;
  }
  Layer& vib(double hz, double depth) {
    vibHz = hz;
    vibDepth = depth;
    return *this;
  }
  Layer& trem(double hz, double depth) {
    tremHz = hz;
    tremDepth = depth;
    return *this;
  }
  Layer& fm(double ratio, double index) {
    fmRatio = ratio;
    fmIndex = index;
    return *this;
  }
  Layer& notes(const std::string& tokens, double seconds) {
    tune = tokens;
    step = seconds;
    return *this;
  }
  Layer& rep(int n, double gap) {
    repeats = n;
    every = gap;
    return *this;
  }
  Layer& rng(uint32_t s) {
    seed = s;
    return *this;
  }
};

// A layer playing a glide from f0 to f1 over dur seconds.
Layer tone(Wave wave, double f0, double f1, double dur);
// A noise layer: rate is the sample-and-hold rate (high = hiss, low = rumble).
Layer noise(double rate0, double rate1, double dur);

struct Effect {
  const char* file;
  std::vector<Layer> layers;
};

// Mixes the layers, removes DC and levels the result: peak at -3 dBFS with
// the loudness of long sustained sounds held down to match short ones.
Buffer renderEffect(const Effect& effect, int sampleRate);

}  // namespace qmaudio
