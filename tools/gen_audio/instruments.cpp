/*
 * Defines the named instrument presets and renders single notes from them. Each preset starts from
 * a helper that sets only waveform, envelope and gain, then overrides the filter, FM, detune,
 * vibrato and echo fields it needs. Everything else keeps the struct defaults, for example an open
 * filter and no FM. renderNote works sample by sample: it bends the pitch with delayed vibrato,
 * then makes the tone either by two-operator sine FM or by one or two oscillators. It then runs an
 * optional low-pass with a decaying cutoff and scales by envelope, velocity and gain.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace qmaudio {

namespace inst {

namespace {

// Any field not set here or by the caller keeps its default from Instrument, so presets only list
// what they change.
Instrument make(Wave wave, Adsr adsr, double gain) {
  Instrument i;
  i.wave = wave;
  i.adsr = adsr;
  i.gain = gain;
  return i;
}

Instrument leadSquare() {
  Instrument i = make(Wave::Square, {0.008, 0.25, 0.6, 0.08}, 0.32);
  i.cutoff = 2600;
  i.cutoffEnv = 2500;
  i.cutoffDecay = 6;
  i.vibHz = 5.5;
  i.vibDepth = 0.006;
  i.vibDelay = 0.25;
  i.echoSend = 0.35;
  return i;
}

Instrument leadPulse() {
  Instrument i = make(Wave::Square, {0.004, 0.15, 0.5, 0.05}, 0.28);
  i.duty = 0.25;
  i.cutoff = 4500;
  i.echoSend = 0.25;
  return i;
}

Instrument flute() {
  Instrument i = make(Wave::Triangle, {0.04, 0.2, 0.8, 0.12}, 0.5);
  i.vibHz = 5.0;
  i.vibDepth = 0.008;
  i.vibDelay = 0.15;
  i.cutoff = 3500;
  i.echoSend = 0.4;
  return i;
}

Instrument bell() {
  Instrument i = make(Wave::Sine, {0.002, 0.9, 0.0, 0.3}, 0.4);
  i.fmRatio = 3.5;
  i.fmIndex = 1.6;
  i.fmDecay = 5.0;
  i.cutoff = 4500;  // keeps the inharmonic sidebands sweet rather than glassy
  i.echoSend = 0.45;
  return i;
}

Instrument ePiano() {
  Instrument i = make(Wave::Sine, {0.004, 1.2, 0.25, 0.15}, 0.22);
  i.fmRatio = 1.0;
  i.fmIndex = 1.6;
  i.fmDecay = 3.0;
  i.echoSend = 0.2;
  return i;
}

Instrument pad() {
  Instrument i = make(Wave::Saw, {0.25, 0.5, 0.8, 0.4}, 0.1);
  i.cutoff = 1400;
  i.detuneCents = 9;
  i.echoSend = 0.2;
  return i;
}

Instrument pluck() {
  Instrument i = make(Wave::Saw, {0.002, 0.35, 0.0, 0.08}, 0.22);
  i.cutoff = 500;
  i.cutoffEnv = 4000;
  i.cutoffDecay = 14;
  i.echoSend = 0.35;
  return i;
}

Instrument bassTri() {
  Instrument i = make(Wave::Triangle, {0.005, 0.3, 0.75, 0.05}, 0.6);
  return i;
}

Instrument bassSynth() {
  Instrument i = make(Wave::Square, {0.003, 0.2, 0.6, 0.05}, 0.32);
  i.cutoff = 350;
  i.cutoffEnv = 1400;
  i.cutoffDecay = 12;
  i.resonance = 1.4;
  return i;
}

Instrument organ() {
  Instrument i = make(Wave::Square, {0.01, 0.3, 0.7, 0.06}, 0.1);
  i.cutoff = 1800;
  i.detuneCents = 5;
  i.echoSend = 0.15;
  return i;
}

}  // namespace

// Each preset is built once, at start-up, by its factory function above.
const Instrument kLeadSquare = leadSquare();
const Instrument kLeadPulse = leadPulse();
const Instrument kFlute = flute();
const Instrument kBell = bell();
const Instrument kEPiano = ePiano();
const Instrument kPad = pad();
const Instrument kPluck = pluck();
const Instrument kBassTri = bassTri();
const Instrument kBassSynth = bassSynth();
const Instrument kOrgan = organ();

}  // namespace inst

// Packing both sides with std::tie compares the fields as tuples in the listed order, with exact
// equality on the doubles.
bool operator==(const Instrument& a, const Instrument& b) {
  auto fields = [](const Instrument& i) {
    return std::tie(i.wave, i.duty, i.adsr.attack, i.adsr.decay, i.adsr.sustain, i.adsr.release,
                    i.cutoff, i.cutoffEnv, i.cutoffDecay, i.resonance, i.fmRatio, i.fmIndex,
                    i.fmDecay, i.detuneCents, i.vibHz, i.vibDepth, i.vibDelay, i.gain, i.echoSend);
  };
  return fields(a) == fields(b);
}

Buffer renderNote(const Instrument& ins, double midi, double gate, double velocity,
                  int sampleRate) {
  const double sr = sampleRate;
  // The buffer covers the gate plus the release tail; the +1 keeps at least one sample when both
  // are zero. For example, at 44100 Hz a 1 s gate with a 0.5 s release gives 66150 + 1 samples.
  const size_t n = static_cast<size_t>((gate + ins.adsr.release) * sr) + 1;
  Buffer out(n, 0.0f);
  const double hz = midiToHz(midi);
  // The detuned oscillator's frequency ratio: 9 cents gives 2^(9/1200) ≈ 1.0052.
  const double spread = std::pow(2.0, ins.detuneCents / 1200.0);
  // Two separate oscillators, so the detuned voice keeps its own phase.
  Osc a(1), b(2);
  LowPass lp;
  double carrier = 0.0, modulator = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / sr;
    double f = hz;
    if (ins.vibDepth > 0.0 && t > ins.vibDelay) {
      // Vibrato fades in over 0.3 s after vibDelay. Depth scales frequency, so kLeadSquare's 0.006
      // swings pitch by ±0.6 %.
      const double ramp = std::min(1.0, (t - ins.vibDelay) / 0.3);
      f *= 1.0 + ramp * ins.vibDepth * std::sin(2.0 * kPi * ins.vibHz * (t - ins.vibDelay));
    }
    double s;
    if (ins.fmRatio > 0.0) {
      // The modulation index decays with time. For kBell (index 1.6, decay 5), after 0.2 s it is
      // 1.6·e^-1 ≈ 0.59.
      const double index = ins.fmIndex * std::exp(-ins.fmDecay * t);
      s = std::sin(2.0 * kPi * carrier + index * std::sin(2.0 * kPi * modulator));
      // Phases are kept in cycles and wrapped to [0,1) so precision holds over long notes. In this
      // branch wave, duty and detune are not used.
      carrier += f / sr;
      modulator += f * ins.fmRatio / sr;
      carrier -= std::floor(carrier);
      modulator -= std::floor(modulator);
    } else {
      s = a.next(ins.wave, f, sr, ins.duty);
      // Averaging the two voices keeps the level of a single oscillator.
      if (ins.detuneCents > 0.0) s = 0.5 * (s + b.next(ins.wave, f * spread, sr, ins.duty));
    }
    if (ins.cutoff > 0.0) {
      // The cutoff is refreshed only every 16 samples, while the filter state carries over. For
      // kPluck it falls from 4500 Hz at t=0 to about 1486 Hz at t=0.1 s.
      if (i % 16 == 0)
        lp.setCutoff(ins.cutoff + ins.cutoffEnv * std::exp(-ins.cutoffDecay * t), sr,
                     ins.resonance);
      s = lp.process(static_cast<float>(s));
    }
    // The envelope gets the gate, so the release runs in the tail samples added to the buffer
    // length.
    out[i] = static_cast<float>(s * ins.adsr.level(t, gate) * velocity * ins.gain);
  }
  return out;
}

}  // namespace qmaudio
