/*
 * Implements the synthesiser primitives: a xorshift32 source for the noise oscillator, an
 * oscillator with PolyBLEP-smoothed edges, two filters, an envelope, note parsing and buffer gain
 * helpers. Osc and the filters keep a phase or state that each call advances, so each one is
 * called once per sample, in order. The filters need setCutoff before process.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace qmaudio {

uint32_t Rng::nextU32() {
  // The 13, 17, 5 shift triple of xorshift32. A zero state would stay zero, which the constructor
  // avoids by replacing a zero seed.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

float Rng::nextFloat() {
  // Dividing by 2^31 maps 0..2^32-1 onto 0..2, and the shift brings it down: 0 gives -1 and 2^31
  // gives 0.
  return static_cast<float>(static_cast<double>(nextU32()) / 2147483648.0 - 1.0);
}

namespace {

// Band-limited step correction for a discontinuity at phase 0.
double polyBlep(double t, double dt) {
  // In the sample after the wrap the polynomial runs from -1 at t=0 to 0 at t=dt. The mirror
  // branch covers the sample before the wrap, rising from 0 to 1 at t=1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Osc::next(Wave wave, double freq, double sampleRate, double duty) {
  // Capping dt at half a cycle keeps the two PolyBLEP regions from overlapping.
  const double dt = std::min(freq / sampleRate, 0.5);
  double v = 0.0;
  switch (wave) {
    case Wave::Sine:
      v = std::sin(2.0 * kPi * phase_);
      break;
    case Wave::Triangle:
      v = 4.0 * std::fabs(phase_ - 0.5) - 1.0;
      break;
    case Wave::Square: {
      v = phase_ < duty ? 1.0 : -1.0;
      v += polyBlep(phase_, dt);
      // Moves the falling edge at phase duty to phase 0, so the same correction, subtracted,
      // smooths it. With duty 0.25, phase 0.25 shifts to 0.
      double shifted = phase_ + 1.0 - duty;
      shifted -= std::floor(shifted);
      v -= polyBlep(shifted, dt);
      break;
    }
    case Wave::Saw:
      v = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
      break;
    case Wave::Noise:
      // A new random value each cycle: low freq gives crunchy rumble,
      // freq at or above the sample rate gives white noise.
      if (phase_ + freq / sampleRate >= 1.0 || freq >= sampleRate) held_ = rng_.nextFloat();
      v = held_;
      break;
  }
  phase_ += freq / sampleRate;
  phase_ -= std::floor(phase_);
  return static_cast<float>(v);
}

void LowPass::setCutoff(double hz, double sampleRate, double resonance) {
  // The clamp keeps tan finite, and g is the prewarped integrator gain.
  const double fc = std::clamp(hz, 10.0, sampleRate * 0.45);
  g_ = std::tan(kPi * fc / sampleRate);
  k_ = 1.0 / std::max(resonance, 0.1);
  a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

float LowPass::process(float in) {
  const double v3 = in - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  // Trapezoidal update of the two integrator states. They persist between calls, so one LowPass
  // serves one signal.
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return static_cast<float>(v2);
}

void HighPass::setCutoff(double hz, double sampleRate) {
  const double rc = 1.0 / (2.0 * kPi * hz);
  const double dt = 1.0 / sampleRate;
  // At 44100 Hz and 20 Hz, rc is about 0.00796 s and a is about 0.9972. The closer a is to 1, the
  // lower the cutoff.
  a_ = rc / (rc + dt);
}

float HighPass::process(float in) {
  prevOut_ = a_ * (prevOut_ + in - prevIn_);
  prevIn_ = in;
  return static_cast<float>(prevOut_);
}

double Adsr::level(double t, double gate) const {
  // The attack rises linearly to 1. The level then falls exponentially toward sustain and is
  // within about 0.7% of it after decay seconds.
  auto held = [this](double u) {
    if (u < attack) return u / attack;
    const double d = std::max(decay, 1e-4);
    return sustain + (1.0 - sustain) * std::exp(-5.0 * (u - attack) / d);
  };
  if (t < 0.0) return 0.0;
  if (t <= gate) return held(t);
  const double u = (t - gate) / std::max(release, 1e-4);
  if (u >= 1.0) return 0.0;
  // The release starts from the level reached when the gate closed and fades quadratically to 0.
  return held(gate) * (1.0 - u) * (1.0 - u);
}

int parseNote(std::string_view token) {
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return -1;
  int semi = kSemitone[token[0] - 'A'];
  size_t i = 1;
  if (token[i] == '#') {
    ++semi;
    ++i;
  } else if (token[i] == 'b') {
    --semi;
    ++i;
  }
  // Exactly one octave digit must end the token, so octaves run 0 to 9, and "C#" or "C10" return
  // -1.
  if (i + 1 != token.size() || token[i] < '0' || token[i] > '9') return -1;
  // C4 gives 5*12+0=60, Bb4 gives 70 and Cb4 gives 59.
  return (token[i] - '0' + 1) * 12 + semi;
}

double midiToHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

float peak(const Buffer& b) {
  float p = 0.0f;
  for (float s : b) p = std::max(p, std::fabs(s));
  return p;
}

float rms(const Buffer& b) {
  if (b.empty()) return 0.0f;
  double sum = 0.0;
  for (float s : b) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(b.size())));
}

void scale(Buffer& b, float gain) {
  for (float& s : b) s *= gain;
}

void normalizePeak(Buffer& b, double dbfs) {
  const float p = peak(b);
  if (p <= 0.0f) return;
  // For -3 dBFS the target is 10^(-3/20) = 0.708, divided by the current peak.
  scale(b, static_cast<float>(std::pow(10.0, dbfs / 20.0) / p));
}

void softClip(Buffer& b, float drive) {
  // Dividing by tanh(drive) maps an input of ±1 back to ±1.
  const float norm = std::tanh(drive);
  for (float& s : b) s = std::tanh(s * drive) / norm;
}

}  // namespace qmaudio
