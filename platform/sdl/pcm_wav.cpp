#include "platform/sdl/pcm_wav.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// The sound at twice its rate: even outputs are the input, odd ones are
// interpolated with the filter wrapping around the ends of the loop. Works in
// blocks that stay in the cache, one pass a tap, which compiles to vector code.
// Built twice where the compiler can, and the faster one taken on processors that
// run it: the taps' 32-bit products are one instruction with AVX2, several without.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void Double(const PcmWav& wav, std::int16_t* out) {
  static const std::vector<std::int32_t> taps = HalfwayTaps();
  constexpr long kPad = kWav.halfTaps;
  constexpr long kBlock = kWav.blockFrames;
  const long frames = static_cast<long>(wav.frames);
  const auto* bytes = reinterpret_cast<const unsigned char*>(wav.data);
  std::int32_t window[kBlock + 2 * kPad];
  std::int32_t acc[kBlock];
  for (long start = 0; start < frames; start += kBlock) {
    const long len = std::min(kBlock, frames - start);
    const long first = start - kPad, count = len + 2 * kPad;
    // Inside the sound the window is read straight; only near its ends does it wrap.
    const long inFrom = std::max(0L, -first),
               inTo = std::max(inFrom, std::min(count, frames - first));
    const auto wrapped = [&](long j) {
      return wav.Sample(static_cast<size_t>(((first + j) % frames + frames) % frames));
    };
    for (long j = 0; j < inFrom; ++j) window[j] = wrapped(j);
    const unsigned char* b = bytes + 2 * (first + inFrom);
    for (long j = inFrom; j < inTo; ++j, b += 2) {
      window[j] = static_cast<std::int16_t>(b[0] | (b[1] << 8));
    }
    for (long j = inTo; j < count; ++j) window[j] = wrapped(j);
    // 32 bits suffice: the taps' magnitudes add up to well under twice one.
    std::fill(acc, acc + len, 1 << (kWav.coeffBits - 1));
    for (long k = 0; k < kPad; ++k) {
      const std::int32_t tap = taps[static_cast<size_t>(k)];
      const std::int32_t* before = window + kPad - k;
      const std::int32_t* after = window + kPad + 1 + k;
      for (long n = 0; n < len; ++n) acc[n] += tap * (before[n] + after[n]);
    }
    std::int16_t* o = out + 2 * start;
    for (long n = 0; n < len; ++n) {
      const std::int32_t between = std::clamp(acc[n] >> kWav.coeffBits, -32768, 32767);
      o[2 * n] = static_cast<std::int16_t>(window[kPad + n]);
      o[2 * n + 1] = static_cast<std::int16_t>(between);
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
      out->channels = channels;
      out->rate = rate;
      out->frames = frames;
      out->data = b.data() + body;
      return true;
    }
    if (size > b.size() - body) break;
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return false;
}

size_t MonoSamplesAtRate(const PcmWav& wav, int mixerRate) {
  if (wav.channels != 1 || wav.frames == 0 || !wav.data) return 0;
  if (wav.rate == mixerRate) return wav.frames;
  if (static_cast<long>(wav.rate) * 2 == mixerRate) return wav.frames * 2;
  return 0;
}

void WriteMonoAtRate(const PcmWav& wav, int mixerRate, std::int16_t* out) {
  const size_t total = MonoSamplesAtRate(wav, mixerRate);
  if (total == 0) return;
  if (wav.rate != mixerRate) {
    Double(wav, out);
    return;
  }
  for (size_t i = 0; i < total; ++i) out[i] = wav.Sample(i);
}

}  // namespace plat::sdl
