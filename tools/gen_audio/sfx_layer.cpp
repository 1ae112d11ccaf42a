/*
 * Renders one sound effect into a sample buffer. renderEffect sizes the buffer from the longest
 * layer, then adds each repeat of each layer through renderSegment: a layer without a tune is one
 * glide, and a layer with a tune gets one segment per note parsed by parseTune. The sum is
 * DC-filtered, faded at the very end and peak-normalised to -3 dB. It is then saturated step by
 * step if its loudest 300 ms window is too quiet, and scaled down if that window is too loud.
 * Sizing and rendering both parse the tune the same way, so the notes always fit the buffer.
 */
#include "sfx_layer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace qmaudio {

namespace {

// Levels in dB become linear gains through 10^(dB/20): -16 dB is about 0.158 and -12 dB about
// 0.251 of full scale.
struct Levels {
  static constexpr double kPeakDb = -3.0;
  static constexpr double kMaxLoudDb = -12.0;  // cap on the loudest 300 ms window
  static constexpr double kMinLoudDb = -16.0;  // short hits are pushed up towards this
  static constexpr double kMaxDrive = 4.0;     // but saturated no harder than this
  static constexpr double kWindowSec = 0.3;
  static constexpr double kDcCutHz = 15.0;
  static constexpr double kEndFadeSec = 0.004;
  static constexpr double kTailSec = 0.01;
};

// One pitched or noisy segment of a layer, added into out at offset samples.
void renderSegment(const Layer& l, double f0, double f1, double dur, size_t offset, Buffer& out,
                   int sampleRate) {
  const double sr = sampleRate;
  const size_t n = static_cast<size_t>(dur * sr);
  Osc osc(l.seed);
  LowPass lp;
  HighPass hp;
  if (l.hpHz > 0.0) hp.setCutoff(l.hpHz, sr);
  double carrier = 0.0, modulator = 0.0;
  // The pitch glides exponentially, so f0 must be non-zero: from 300 to 900 Hz, halfway through u
  // is 0.5 and f is 300·√3, about 520 Hz.
  const double ratio = f1 / f0;
  // The segment is cut off at out's end rather than growing the buffer.
  for (size_t i = 0; i < n && offset + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / sr;
    const double u = t / dur;
    double f = f0 * std::pow(ratio, u);
    if (l.vibDepth > 0.0) f *= 1.0 + l.vibDepth * std::sin(2.0 * kPi * l.vibHz * t);
    const double fall = std::exp(-l.decayRate * t);
    double s;
    if (l.fmRatio > 0.0) {
      // Both phases are kept in cycles and wrapped to [0, 1); the modulation index decays with the
      // same curve as the amplitude.
      s = std::sin(2.0 * kPi * carrier + l.fmIndex * fall * std::sin(2.0 * kPi * modulator));
      carrier += f / sr;
      modulator += f * l.fmRatio / sr;
      carrier -= std::floor(carrier);
      modulator -= std::floor(modulator);
    } else {
      s = osc.next(l.wave, f, sr, l.duty);
    }
    if (l.lp0 > 0.0) {
      // The swept cutoff is recomputed only every 16 samples, and the filter keeps the last
      // setting in between.
      if (i % 16 == 0) lp.setCutoff(l.lp0 * std::pow(l.lp1 / l.lp0, u), sr, l.reso);
      s = lp.process(static_cast<float>(s));
    }
    if (l.hpHz > 0.0) s = hp.process(static_cast<float>(s));
    double amp = fall;
    // With attack 0 this branch never runs, so there is no division by zero.
    if (t < l.attack) amp *= t / l.attack;
    const double left = dur - t;
    // t always stays below dur, so left is positive and a release of 0 skips the fade.
    if (left < l.release) {
      const double r = left / l.release;
      amp *= r * r;
    }
    // Tremolo starts at full level at t = 0 and dips to 1 - tremDepth at the trough of each cycle.
    if (l.tremDepth > 0.0)
      amp *= 1.0 - l.tremDepth * (0.5 - 0.5 * std::cos(2.0 * kPi * l.tremHz * t));
    out[offset + i] += static_cast<float>(l.gain * amp * s);
  }
}

struct TuneNote {
  double at, len;
  int midi;
};

// "|" takes no time, "-" lengthens the previous note by a step, and "." rests; a token parseNote
// rejects is dropped but still uses its step. With step 0.1, "C5 - . E5" gives C5 at 0 s lasting
// 0.2 s and E5 at 0.3 s.
std::vector<TuneNote> parseTune(const Layer& l) {
  std::vector<TuneNote> notes;
  std::istringstream in(l.tune);
  std::string tok;
  double t = 0.0;
  while (in >> tok) {
    if (tok == "|") continue;
    if (tok == "-") {
      if (!notes.empty()) notes.back().len += l.step;
    } else if (tok != ".") {
      const int midi = parseNote(tok);
      if (midi >= 0) notes.push_back({t, l.step, midi});
    }
    t += l.step;
  }
  return notes;
}

// For a tune, the body ends where the last note ends, so trailing rests add nothing. Three repeats
// every 0.2 s of a 0.15 s tone starting at 0.1 s end at 0.1 + 0.4 + 0.15 = 0.65 s.
double layerLength(const Layer& l) {
  double body = l.dur;
  if (!l.tune.empty()) {
    body = 0.0;
    for (const TuneNote& n : parseTune(l)) body = std::max(body, n.at + n.len);
  }
  return l.start + (l.repeats - 1) * l.every + body;
}

// Loudest short-window RMS, a rough stand-in for perceived loudness.
double loudness(const Buffer& b, int sampleRate) {
  const size_t win = static_cast<size_t>(Levels::kWindowSec * sampleRate);
  double best = 0.0, sum = 0.0;
  for (size_t i = 0; i < b.size(); ++i) {
    sum += static_cast<double>(b[i]) * b[i];
    if (i >= win) sum -= static_cast<double>(b[i - win]) * b[i - win];
    best = std::max(best, sum);
  }
  // A buffer shorter than one window is averaged over its own length, and the max with 1 keeps an
  // empty buffer from dividing by zero.
  return std::sqrt(best / static_cast<double>(std::min(win, std::max<size_t>(b.size(), 1))));
}

}  // namespace

Layer tone(Wave wave, double f0, double f1, double dur) {
  Layer l;
  l.wave = wave;
  l.f0 = f0;
  l.f1 = f1;
  l.dur = dur;
  return l;
}

Layer noise(double rate0, double rate1, double dur) {
  return tone(Wave::Noise, rate0, rate1, dur);
}

Buffer renderEffect(const Effect& effect, int sampleRate) {
  double total = 0.0;
  for (const Layer& l : effect.layers) total = std::max(total, layerLength(l));
  Buffer out(static_cast<size_t>((total + Levels::kTailSec) * sampleRate), 0.0f);
  for (const Layer& l : effect.layers) {
    for (int r = 0; r < l.repeats; ++r) {
      const double base = l.start + r * l.every;
      if (l.tune.empty()) {
        renderSegment(l, l.f0, l.f1, l.dur, static_cast<size_t>(base * sampleRate), out,
                      sampleRate);
        continue;
      }
      for (const TuneNote& n : parseTune(l)) {
        const double hz = midiToHz(n.midi);
        renderSegment(l, hz, hz, n.len, static_cast<size_t>((base + n.at) * sampleRate), out,
                      sampleRate);
      }
    }
  }
  HighPass dc;
  dc.setCutoff(Levels::kDcCutHz, sampleRate);
  for (float& s : out) s = dc.process(s);
  // The last 4 ms ramp linearly to zero on the final sample.
  const size_t fade = std::min(out.size(), static_cast<size_t>(Levels::kEndFadeSec * sampleRate));
  for (size_t i = 0; i < fade; ++i)
    out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  normalizePeak(out, Levels::kPeakDb);
  // Spiky hits sound quieter than tones of the same peak: saturate them a
  // little (tanh keeps the waveform smooth) until they are in range.
  const double floor = std::pow(10.0, Levels::kMinLoudDb / 20.0);
  // The drive goes 1.5, 2.0 and so on up to 4.0, and each try starts again from the unsaturated
  // mix; nothing runs when the mix is already loud enough.
  for (double drive = 1.5; loudness(out, sampleRate) < floor && drive <= Levels::kMaxDrive;
       drive += 0.5) {
    Buffer pushed = out;
    // Going to full scale first makes the drive work on the same level whatever the mix's earlier
    // peak.
    normalizePeak(pushed, 0.0);
    softClip(pushed, static_cast<float>(drive));
    normalizePeak(pushed, Levels::kPeakDb);
    // The first drive that reaches the floor is kept, or else the 4.0 try, whether or not it got
    // there.
    if (loudness(pushed, sampleRate) >= floor || drive + 0.5 > Levels::kMaxDrive) {
      out = pushed;
      break;
    }
  }
  const double cap = std::pow(10.0, Levels::kMaxLoudDb / 20.0);
  const double loud = loudness(out, sampleRate);
  // Scaling down to the cap can leave the peak below -3 dB.
  if (loud > cap) scale(out, static_cast<float>(cap / loud));
  return out;
}

}  // namespace qmaudio
