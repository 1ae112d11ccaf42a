// 16-bit PCM WAV files turned straight into the mixer's format, mono at its rate.
// The music is written at half the mixer's rate; the general resampler of the
// sound library spends seconds on it at start-up, while doubling the rate with a
// short interpolation filter takes milliseconds. Needs no SDL, so tests call it directly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat::sdl {

// The sound of a parsed file: a view into the file's bytes, valid while they live.
struct PcmWav {
  int channels = 0;  // 1 or 2
  int rate = 0;      // frames a second
  size_t frames = 0;
  const char* data = nullptr;  // interleaved little-endian samples

  std::int16_t Sample(size_t i) const {
    const auto* b = reinterpret_cast<const unsigned char*>(data) + 2 * i;
    return static_cast<std::int16_t>(b[0] | (b[1] << 8));
  }
};

// Reads a RIFF WAVE file of 16-bit integer PCM, mono or stereo. False (and `out`
// untouched) for anything else, including a file without a single whole frame.
bool ParsePcmWav(const std::string& bytes, PcmWav* out);

// How many samples the sound has as mono at `mixerRate`; 0 when it cannot be
// converted here (only mono at that rate or half of it can; the library's
// loaders take the rest).
size_t MonoSamplesAtRate(const PcmWav& wav, int mixerRate);
// Writes those samples to `out`. Doubling treats the sound as a loop: the filter
// wraps around its ends, so a track that loops joins without a click.
void WriteMonoAtRate(const PcmWav& wav, int mixerRate, std::int16_t* out);

}  // namespace plat::sdl
