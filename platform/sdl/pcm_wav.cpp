#include "platform/sdl/pcm_wav.h"

#include <algorithm>
#include <cmath>

namespace plat::sdl {
namespace {

struct WavConfig {
  int halfTaps;     // original samples each side of a new in-between sample
  int coeffBits;    // fixed-point precision of the filter taps
  int blockFrames;  // frames interpolated at a time
  int pcmFormat;    // format tag of integer PCM
  int bitsPerSample;
};
constexpr WavConfig kWav = {8, 14, 1024, 1, 16};
constexpr double kPi = 3.14159265358979323846;

std::uint32_t Le(const std::string& b, size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// Taps of a windowed-sinc interpolator for the point halfway between two samples:
// tap k weighs the samples k before and k after that pair. Integers, so every
// machine computes the same sound; they sum to exactly one (no change of level).
std::vector<std::int32_t> HalfwayTaps() {
  std::vector<double> real(static_cast<size_t>(kWav.halfTaps));
  double sum = 0;
  for (int k = 0; k < kWav.halfTaps; ++k) {
    const double u = k + 0.5;
    const double window = 0.42 + 0.5 * std::cos(kPi * u / kWav.halfTaps) +
                          0.08 * std::cos(2 * kPi * u / kWav.halfTaps);
    real[static_cast<size_t>(k)] = std::sin(kPi * u) / (kPi * u) * window;
    sum += 2 * real[static_cast<size_t>(k)];
  }
  const std::int32_t one = 1 << kWav.coeffBits;
  std::vector<std::int32_t> taps(real.size());
  std::int32_t total = 0;
  for (size_t k = 0; k < real.size(); ++k) {
    taps[k] = static_cast<std::int32_t>(std::lround(real[k] / sum * one));
    total += 2 * taps[k];
  }
  taps[0] += (one - total) / 2;
  return taps;
}

std::int16_t Clamp16(std::int64_t v) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, -32768, 32767));
}

// One channel at twice its rate: even outputs are the input, odd ones are
// interpolated with the filter wrapping around the ends of the loop. Works in
// blocks that stay in the cache, one pass a tap, which compiles to vector code.
void Double(const std::vector<std::int16_t>& in, int channels, int channel, std::int16_t* out,
            int outChannel) {
  static const std::vector<std::int32_t> taps = HalfwayTaps();
  constexpr long kPad = kWav.halfTaps;
  constexpr long kBlock = kWav.blockFrames;
  const long frames = static_cast<long>(in.size()) / channels;
  std::int32_t window[kBlock + 2 * kPad];
  std::int32_t acc[kBlock];
  for (long start = 0; start < frames; start += kBlock) {
    const long len = std::min(kBlock, frames - start);
    for (long j = 0; j < len + 2 * kPad; ++j) {
      long f = start - kPad + j;
      if (f < 0 || f >= frames) f = (f % frames + frames) % frames;
      window[j] = in[static_cast<size_t>(f * channels + channel)];
    }
    // 32 bits suffice: the taps' magnitudes add up to well under twice one.
    std::fill(acc, acc + len, 1 << (kWav.coeffBits - 1));
    for (long k = 0; k < kPad; ++k) {
      const std::int32_t tap = taps[static_cast<size_t>(k)];
      const std::int32_t* before = window + kPad - k;
      const std::int32_t* after = window + kPad + 1 + k;
      for (long n = 0; n < len; ++n) acc[n] += tap * (before[n] + after[n]);
    }
    std::int16_t* o = out + (2 * start) * 2 + outChannel;
    for (long n = 0; n < len; ++n) {
      o[4 * n] = static_cast<std::int16_t>(window[kPad + n]);
      o[4 * n + 2] = Clamp16(acc[n] >> kWav.coeffBits);
    }
  }
}

}  // namespace

bool ParsePcmWav(const std::string& b, PcmWav* out) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return false;
  int channels = 0, rate = 0;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id = b.substr(at, 4);
    const size_t size = Le(b, at + 4, 4);
    const size_t body = at + 8;
    const size_t avail = std::min(size, b.size() - body);
    if (id == "fmt ") {
      if (avail < 16) return false;
      const int tag = static_cast<int>(Le(b, body, 2));
      channels = static_cast<int>(Le(b, body + 2, 2));
      rate = static_cast<int>(Le(b, body + 4, 4));
      const int blockAlign = static_cast<int>(Le(b, body + 12, 2));
      const int bits = static_cast<int>(Le(b, body + 14, 2));
      if (tag != kWav.pcmFormat || bits != kWav.bitsPerSample || (channels != 1 && channels != 2) ||
          blockAlign != channels * 2 || rate <= 0) {
        return false;
      }
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return false;
      // A file cut short keeps the whole frames it still has.
      const size_t frames = avail / static_cast<size_t>(channels * 2);
      if (frames == 0) return false;
      PcmWav wav;
      wav.channels = channels;
      wav.rate = rate;
      wav.samples.resize(frames * static_cast<size_t>(channels));
      for (size_t i = 0; i < wav.samples.size(); ++i) {
        wav.samples[i] = static_cast<std::int16_t>(Le(b, body + i * 2, 2));
      }
      *out = std::move(wav);
      return true;
    }
    if (size > b.size() - body) break;
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return false;
}

size_t StereoSamplesAtRate(const PcmWav& wav, int deviceRate) {
  if (wav.channels < 1 || wav.channels > 2 || wav.samples.empty() ||
      wav.samples.size() % static_cast<size_t>(wav.channels) != 0) {
    return 0;
  }
  const size_t frames = wav.samples.size() / static_cast<size_t>(wav.channels);
  if (wav.rate == deviceRate) return frames * 2;
  if (static_cast<long>(wav.rate) * 2 == deviceRate) return frames * 4;
  return 0;
}

void WriteStereoAtRate(const PcmWav& wav, int deviceRate, std::int16_t* out) {
  const size_t total = StereoSamplesAtRate(wav, deviceRate);
  if (total == 0) return;
  const size_t ch = static_cast<size_t>(wav.channels);
  if (wav.rate == deviceRate) {
    for (size_t f = 0; f < total / 2; ++f) {
      out[2 * f] = wav.samples[f * ch];
      out[2 * f + 1] = wav.samples[f * ch + ch - 1];
    }
    return;
  }
  Double(wav.samples, wav.channels, 0, out, 0);
  if (wav.channels == 2) {
    Double(wav.samples, wav.channels, 1, out, 1);
  } else {
    for (size_t i = 0; i < total; i += 2) out[i + 1] = out[i];
  }
}

}  // namespace plat::sdl
