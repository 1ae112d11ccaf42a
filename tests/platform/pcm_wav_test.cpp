// The WAV reader and rate doubler that turn the music into the mixer's format
// (mono): what it refuses (so the library's loaders take over), exact copies,
// the interpolation's accuracy, and a loop that joins without a click.
#include "platform/sdl/pcm_wav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using plat::sdl::PcmWav;

struct Fmt {
  int tag = 1, channels = 1, rate = 22050, bits = 16, blockAlign = 2;
};

std::string Le(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 255);
  return s;
}

std::string Chunk(const std::string& id, const std::string& body) {
  std::string c = id + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
  if (body.size() % 2) c += '\0';
  return c;
}

std::string FmtChunk(const Fmt& f) {
  return Chunk("fmt ", Le(f.tag, 2) + Le(f.channels, 2) + Le(f.rate, 4) +
                           Le(f.rate * f.blockAlign, 4) + Le(f.blockAlign, 2) + Le(f.bits, 2));
}

std::string Samples(const std::vector<std::int16_t>& s) {
  std::string b;
  for (std::int16_t v : s) b += Le(static_cast<std::uint16_t>(v), 2);
  return b;
}

std::string Riff(const std::string& chunks) {
  return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

std::string Wav(const Fmt& f, const std::vector<std::int16_t>& s) {
  return Riff(FmtChunk(f) + Chunk("data", Samples(s)));
}

std::vector<std::int16_t> Mono(const PcmWav& wav, int mixerRate) {
  std::vector<std::int16_t> out(plat::sdl::MonoSamplesAtRate(wav, mixerRate));
  plat::sdl::WriteMonoAtRate(wav, mixerRate, out.data());
  return out;
}

std::vector<std::int16_t> ParsedSamples(const PcmWav& wav) {
  std::vector<std::int16_t> s;
  for (size_t i = 0; i < wav.frames * static_cast<size_t>(wav.channels); ++i) {
    s.push_back(wav.Sample(i));
  }
  return s;
}

// `periods` whole periods of a sine in `frames` frames, so it loops seamlessly.
std::vector<std::int16_t> LoopedSine(int frames, int periods, double amplitude, int offset = 0) {
  std::vector<std::int16_t> s(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    s[static_cast<size_t>(i)] = static_cast<std::int16_t>(
        std::lround(amplitude * std::sin(2 * M_PI * periods * (i + offset) / frames)));
  }
  return s;
}

TEST(PcmWav, RefusesWhatItCannotConvertExactly) {
  const std::vector<std::int16_t> some = {1, 2, 3, 4};
  Fmt floats;
  floats.tag = 3;
  Fmt eightBit;
  eightBit.bits = 8;
  eightBit.blockAlign = 1;
  Fmt three;
  three.channels = 3;
  three.blockAlign = 6;
  Fmt badAlign;
  badAlign.blockAlign = 4;
  Fmt noRate;
  noRate.rate = 0;
  const std::string fmt = FmtChunk(Fmt{});
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"not RIFF", "RIFX" + Wav(Fmt{}, some).substr(4)},
      {"not WAVE", Wav(Fmt{}, some).replace(8, 4, "AVI ")},
      {"no fmt chunk", Riff(Chunk("data", Samples(some)))},
      {"data before fmt", Riff(Chunk("data", Samples(some)) + fmt)},
      {"float samples", Wav(floats, some)},
      {"8-bit samples", Wav(eightBit, some)},
      {"three channels", Wav(three, {1, 2, 3, 4, 5, 6})},
      {"block size not two bytes a channel", Wav(badAlign, some)},
      {"rate 0", Wav(noRate, some)},
      {"fmt chunk cut short", Riff(fmt.substr(0, 14))},
      {"no data chunk", Riff(fmt)},
      {"data without a whole frame", Riff(fmt + Chunk("data", "\x01"))},
      {"data chunk cut off before its body", Riff(fmt) + "data" + Le(100, 4)},
  };
  for (const auto& [what, bytes] : cases) {
    PcmWav wav;
    wav.rate = 7;
    EXPECT_FALSE(plat::sdl::ParsePcmWav(bytes, &wav)) << what;
    EXPECT_EQ(wav.rate, 7) << what << ": untouched on failure";
  }
  // Rates other than the mixer's and half of it are left to the library, and so
  // is stereo, which the library mixes down.
  PcmWav wav;
  const std::string mono = Wav(Fmt{}, some);
  ASSERT_TRUE(plat::sdl::ParsePcmWav(mono, &wav));
  for (int mixerRate : {48000, 22050 * 4, 22051 * 2, 11025}) {
    EXPECT_EQ(plat::sdl::MonoSamplesAtRate(wav, mixerRate), 0u) << mixerRate;
  }
  Fmt stereo;
  stereo.channels = 2;
  stereo.blockAlign = 4;
  const std::string twoSides = Wav(stereo, some);
  ASSERT_TRUE(plat::sdl::ParsePcmWav(twoSides, &wav));
  for (int mixerRate : {22050, 44100}) {
    EXPECT_EQ(plat::sdl::MonoSamplesAtRate(wav, mixerRate), 0u) << "stereo at " << mixerRate;
  }
}

TEST(PcmWav, SkipsOtherChunksAndKeepsTheWholeFramesOfACutFile) {
  Fmt stereo;
  stereo.channels = 2;
  stereo.blockAlign = 4;
  // An odd-sized chunk is padded to an even length before the next one.
  const std::string full = Riff(Chunk("LIST", "odd") + FmtChunk(stereo) +
                                Chunk("data", Samples({10, -10, 20, -20, 30, -30})));
  PcmWav wav;
  ASSERT_TRUE(plat::sdl::ParsePcmWav(full, &wav));
  EXPECT_EQ(wav.channels, 2);
  EXPECT_EQ(wav.rate, 22050);
  EXPECT_EQ(ParsedSamples(wav), (std::vector<std::int16_t>{10, -10, 20, -20, 30, -30}));
  // Cut inside the last frame: two whole frames remain.
  const std::string cut = full.substr(0, full.size() - 3);
  ASSERT_TRUE(plat::sdl::ParsePcmWav(cut, &wav));
  EXPECT_EQ(ParsedSamples(wav), (std::vector<std::int16_t>{10, -10, 20, -20}));
}

TEST(PcmWav, AtTheMixerRateSamplesAreCopied) {
  Fmt mono;
  mono.rate = 44100;
  PcmWav wav;
  const std::string file = Wav(mono, {5, -32768, 32767, -1});
  ASSERT_TRUE(plat::sdl::ParsePcmWav(file, &wav));
  EXPECT_EQ(Mono(wav, 44100), (std::vector<std::int16_t>{5, -32768, 32767, -1}));
}

TEST(PcmWav, DoublingKeepsEverySampleAndFollowsTheWaveInBetween) {
  // 1 kHz at 22050 Hz; a loop of 441 frames holds exactly 20 periods.
  const int frames = 441, periods = 20;
  const std::vector<std::int16_t> in = LoopedSine(frames, periods, 20000);
  const std::string file = Wav(Fmt{}, in);
  PcmWav wav;
  ASSERT_TRUE(plat::sdl::ParsePcmWav(file, &wav));
  const std::vector<std::int16_t> out = Mono(wav, 44100);
  ASSERT_EQ(out.size(), static_cast<size_t>(frames) * 2);
  double worst = 0;
  for (int n = 0; n < 2 * frames; ++n) {
    const std::int16_t v = out[static_cast<size_t>(n)];
    if (n % 2 == 0) {
      EXPECT_EQ(v, in[static_cast<size_t>(n / 2)]) << "frame " << n;
    }
    const double ideal = 20000 * std::sin(2 * M_PI * periods * (n / 2.0) / frames);
    worst = std::max(worst, std::abs(v - ideal));
  }
  // Linear interpolation would be off by about 200 here; the filter stays close.
  EXPECT_LT(worst, 20.0);
}

TEST(PcmWav, ALoopJoinsWithoutAClick) {
  // The wrap from the last frame to the first is where a filter that pads with
  // silence makes a click; this one must be as accurate there as anywhere,
  // whatever phase the loop starts at.
  const int frames = 300;
  const struct { int periods, offset; } loops[] = {{7, 0}, {3, 11}};
  for (const auto& l : loops) {
    const std::string file = Wav(Fmt{}, LoopedSine(frames, l.periods, 16000, l.offset));
    PcmWav wav;
    ASSERT_TRUE(plat::sdl::ParsePcmWav(file, &wav));
    const std::vector<std::int16_t> out = Mono(wav, 44100);
    ASSERT_EQ(out.size(), static_cast<size_t>(frames) * 2);
    for (int n : {0, 1, 2 * frames - 3, 2 * frames - 2, 2 * frames - 1}) {
      const double ideal = 16000 * std::sin(2 * M_PI * l.periods * (n / 2.0 + l.offset) / frames);
      EXPECT_NEAR(out[static_cast<size_t>(n)], ideal, 20.0)
          << l.periods << " periods from " << l.offset << ", output frame " << n;
    }
  }
}

TEST(PcmWav, EveryFrameIsFilteredAlikeWhereverTheLoopStarts) {
  // The filter treats the sound as a circle, so turning the circle before
  // doubling turns the result by twice as many samples. Any frame read from
  // the wrong place (at a block's edge, near the ends, in a sound shorter than
  // the filter) breaks that.
  for (int frames : {3, 1023, 1025, 2500}) {
    std::vector<std::int16_t> noise(static_cast<size_t>(frames));
    std::uint32_t seed = 12345;
    for (std::int16_t& v : noise) {
      seed = seed * 1103515245u + 12345u;
      v = static_cast<std::int16_t>(seed >> 16);
    }
    const std::string file = Wav(Fmt{}, noise);
    PcmWav wav;
    ASSERT_TRUE(plat::sdl::ParsePcmWav(file, &wav));
    const std::vector<std::int16_t> out = Mono(wav, 44100);
    for (int shift : {1, 700}) {
      std::vector<std::int16_t> turned(noise.size());
      for (int i = 0; i < frames; ++i) {
        turned[static_cast<size_t>(i)] = noise[static_cast<size_t>((i + shift) % frames)];
      }
      const std::string turnedFile = Wav(Fmt{}, turned);
      ASSERT_TRUE(plat::sdl::ParsePcmWav(turnedFile, &wav));
      const std::vector<std::int16_t> turnedOut = Mono(wav, 44100);
      ASSERT_EQ(turnedOut.size(), out.size());
      for (int n = 0; n < 2 * frames; ++n) {
        ASSERT_EQ(turnedOut[static_cast<size_t>(n)],
                  out[static_cast<size_t>((n + 2 * shift) % (2 * frames))])
            << frames << " frames turned by " << shift << ", output " << n;
      }
    }
  }
}

TEST(PcmWav, OvershootAtFullScaleIsClippedNotWrapped) {
  // A full-scale square wave rings past the limits between its samples.
  std::vector<std::int16_t> square;
  for (int i = 0; i < 64; ++i) square.push_back(i % 16 < 8 ? 32767 : -32768);
  const std::string file = Wav(Fmt{}, square);
  PcmWav wav;
  ASSERT_TRUE(plat::sdl::ParsePcmWav(file, &wav));
  const std::vector<std::int16_t> out = Mono(wav, 44100);
  // The filter overshoots next to each edge and rings a little inside a run:
  // between two full-scale samples the value stays near the limit and keeps its
  // sign, and where it would pass the limit it stops there.
  int clipped = 0;
  for (size_t i = 0; i < square.size(); ++i) {
    const std::int16_t between = out[2 * i + 1];
    const int run = static_cast<int>(i % 16);
    if (run <= 6) {
      EXPECT_GE(between, 28000) << i;
    }
    if (run >= 8 && run <= 14) {
      EXPECT_LE(between, -28000) << i;
    }
    clipped += between == 32767 || between == -32768;
  }
  EXPECT_GT(clipped, 0);
}

}  // namespace
