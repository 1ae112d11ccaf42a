// 16-bit PCM WAV files turned straight into the mixer's stereo format. The music
// is written at half the mixer's rate; the general resampler of the sound library
// spends seconds on it at start-up, while doubling the rate with a short
// interpolation filter takes milliseconds. Needs no SDL, so tests call it directly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::sdl {

struct PcmWav {
  int channels = 0;                   // 1 or 2
  int rate = 0;                       // frames a second
  std::vector<std::int16_t> samples;  // interleaved
};

// Reads a RIFF WAVE file of 16-bit integer PCM, mono or stereo. False (and `out`
// untouched) for anything else, including a file without a single whole frame.
bool ParsePcmWav(const std::string& bytes, PcmWav* out);

// How many samples (two a frame) the sound has as 16-bit stereo at `deviceRate`;
// 0 when it cannot be converted here (only that rate and half of it can).
size_t StereoSamplesAtRate(const PcmWav& wav, int deviceRate);
// Writes those samples, interleaved, to `out`. Doubling treats the sound as a
// loop: the filter wraps around its ends, so a track that loops joins without a click.
void WriteStereoAtRate(const PcmWav& wav, int deviceRate, std::int16_t* out);

}  // namespace plat::sdl
