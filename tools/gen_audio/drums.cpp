/*
 * Synthesises single drum hits as float buffers. renderDrum picks a length by letter and adds one
 * or more layers into the same zeroed buffer: addSweep gives a sine whose pitch falls as it
 * decays, and addNoise gives filtered noise from a seeded generator, optionally starting late.
 * Every hit then fades its last 5 ms to zero and is scaled by velocity. isDrum accepts the same
 * eleven letters that renderDrum has cases for, and any other letter renders to an empty buffer.
 * DrumLevels sets each instrument's gain, and inner layers use fractions of it.
 */
#include "drums.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qmaudio {

namespace {

struct DrumLevels {
  static constexpr double kKick = 0.9;
  static constexpr double kSnare = 0.45;
  static constexpr double kClap = 0.4;
  static constexpr double kHat = 0.16;
  static constexpr double kOpenHat = 0.14;
  static constexpr double kShaker = 0.12;
  static constexpr double kRim = 0.3;
  static constexpr double kTom = 0.55;
  static constexpr double kCrash = 0.2;
};

// Sine whose pitch falls from f0 to f1 with an exponential amplitude decay.
void addSweep(Buffer& out, double f0, double f1, double pitchRate, double ampRate, double gain,
              int sr) {
  // The phase is accumulated sample by sample, so the pitch stays continuous while it falls.
  // Wrapping it to 0..1 keeps it small. For the kick, f starts at 160 Hz and after 0.1 s is 45 +
  // 115·e^-3 ≈ 50.7 Hz.
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / sr;
    const double f = f1 + (f0 - f1) * std::exp(-pitchRate * t);
    out[i] += static_cast<float>(gain * std::sin(2.0 * kPi * phase) * std::exp(-ampRate * t));
    phase += f / sr;
    phase -= std::floor(phase);
  }
}

// Noise through a high-pass and an optional low-pass, decaying exponentially.
void addNoise(Buffer& out, double hpHz, double lpHz, double ampRate, double gain, int sr,
              uint32_t seed, double start = 0.0) {
  // Each call starts its own generator from the caller's seed, so layers given different seeds get
  // different noise.
  Rng rng(seed);
  HighPass hp;
  hp.setCutoff(hpHz, sr);
  LowPass lp;
  // An lpHz of 0 means no low-pass at all, as the kick, hats, rim and crash use.
  if (lpHz > 0.0) lp.setCutoff(lpHz, sr);
  // Samples before `first` are left untouched, and t restarts at zero there, so the decay runs
  // from the layer's own onset rather than from the start of the hit.
  const size_t first = static_cast<size_t>(start * sr);
  for (size_t i = first; i < out.size(); ++i) {
    const double t = static_cast<double>(i - first) / sr;
    float s = hp.process(rng.nextFloat());
    if (lpHz > 0.0) s = lp.process(s);
    out[i] += static_cast<float>(gain * s * std::exp(-ampRate * t));
  }
}

}  // namespace

bool isDrum(char letter) {
  return letter != '\0' && std::strchr("kscohzrtmTx", letter) != nullptr;
}

Buffer renderDrum(char letter, double velocity, int sr, uint32_t seed) {
  // Buffers start silent because layers are added into them. At 44100 Hz, seconds(0.35) is 15435
  // samples.
  auto seconds = [sr](double s) { return Buffer(static_cast<size_t>(s * sr), 0.0f); };
  Buffer out;
  switch (letter) {
    case 'k':
      out = seconds(0.35);
      addSweep(out, 160, 45, 30, 9, DrumLevels::kKick, sr);
      addNoise(out, 2000, 0, 200, 0.15, sr, seed);
      break;
    case 's':
      out = seconds(0.25);
      addSweep(out, 240, 180, 20, 22, DrumLevels::kSnare * 0.7, sr);
      addNoise(out, 1200, 8000, 16, DrumLevels::kSnare, sr, seed);
      break;
    case 'c':
      out = seconds(0.3);
      // Three short bursts 11 ms apart, at 0, 0.011 and 0.022 s, each with its own seed, then a
      // slower-decaying tail from 33 ms on.
      for (int i = 0; i < 3; ++i)
        addNoise(out, 900, 3500, 60, DrumLevels::kClap, sr, seed + i, 0.011 * i);
      addNoise(out, 900, 3500, 14, DrumLevels::kClap * 0.8, sr, seed + 3, 0.033);
      break;
    case 'h':
      out = seconds(0.06);
      addNoise(out, 7000, 0, 70, DrumLevels::kHat, sr, seed);
      break;
    case 'o':
      out = seconds(0.35);
      addNoise(out, 6000, 0, 9, DrumLevels::kOpenHat, sr, seed);
      break;
    case 'z':
      out = seconds(0.08);
      addNoise(out, 4000, 9000, 45, DrumLevels::kShaker, sr, seed);
      break;
    case 'r':
      out = seconds(0.06);
      addSweep(out, 1700, 1600, 10, 90, DrumLevels::kRim, sr);
      addNoise(out, 2500, 0, 120, DrumLevels::kRim * 0.5, sr, seed);
      break;
    case 't':
    case 'm':
    case 'T': {
      // Each tom sweeps down from 1.6 times its base, so the low tom falls from 144 Hz to 90 Hz.
      const double base = letter == 't' ? 90 : letter == 'm' ? 130 : 180;
      out = seconds(0.4);
      addSweep(out, base * 1.6, base, 18, 9, DrumLevels::kTom, sr);
      break;
    }
    case 'x':
      out = seconds(1.6);
      addNoise(out, 3000, 0, 2.6, DrumLevels::kCrash, sr, seed);
      break;
    // Unknown letters return the empty buffer before the fade and scaling are reached.
    default:
      return out;
  }
  // Short fade so no hit ends on a step.
  const size_t fade = std::min<size_t>(out.size(), static_cast<size_t>(0.005 * sr));
  for (size_t i = 0; i < fade; ++i)
    out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  // Velocity scales the whole hit after the fade, so a velocity of 0.5 halves every sample.
  scale(out, static_cast<float>(velocity));
  return out;
}

}  // namespace qmaudio
