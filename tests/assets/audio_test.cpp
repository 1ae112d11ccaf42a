// Checks of the generated sounds: every effect and track the game loads is
// there, decodes, is levelled and click-free, and the music loops cleanly.
#include <gtest/gtest.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kOto = fs::path(QM_DATA_DIR) / "oto";

// The game's effect table, in load order.
const char* const kEffects[] = {
    "janp.wav",        "zisinm.wav",        "ttaih.wav",     "SE_nazotoki.wav", "SE_ピストル.wav",
    "nbaku.wav",       "hanm.wav",          "sens.wav",      "zsub.wav",        "znag.wav",
    "bnke.wav",        "SE_ホムーラン.wav", "tfaua.wav",     "sityu.wav",       "SE_入水.wav",
    "tosin.wav",       "tomar.wav",         "damet.wav",     "simu.wav",        "erab.wav",
    "aito.wav",        "1up.wav",           "nnage.wav",     "tbaat.wav",       "jkot.wav",
    "itam.wav",        "car.wav",           "dametk.wav",    "tzisi.wav",       "tdamage.wav",
    "gotpa.wav",       "buuk.wav",          "mawa.wav",      "SE_火.wav",       "SE_雷.wav",
    "SE_boyon.wav",    "SE_Win.wav",        "gong.wav",      "gong2.wav",       "tarid.wav",
    "SE_Kansei.wav",   "SE_Hyosi.wav",      "SE_落ちる.wav", "SE_ミサイル.wav", "SE_箱破壊.wav",
    "nato.wav",        "SE_TWin.wav",       "SE_Tmake.wav",  "SE_ターン.wav",   "maszu.wav",
    "buya.wav",        "SE_太鼓.wav",       "SE_笛.wav",     "SE_雀1.wav",      "SE_雀2.wav",
    "SE_雀3.wav",      "swich.wav",         "SE_HWin.wav",   "SE_Lose.wav",     "SE_ド.wav",
    "SE_ソ.wav",       "skor.wav",          "SE_ベル.wav",   "SE_さかな.wav",   "SE_あつい.wav",
    "SE_風.wav",       "qwap.wav",          "tksWin.wav",    "tksmake.wav",     "SE_セリ大.wav",
    "rasubosumae.wav", "yoke.wav",          "denwa.wav",     "kettei.wav",      "modoru.wav"};
const char* const kWavMusic[] = {"loop_33.wav", "loop_42.wav", "loop_56.wav",  "loop_85.wav",
                                 "loop_86.wav", "loop_90.wav", "loop_142.wav", "loop_44.wav"};
const char* const kMp3Music = "fallinlove_milk.mp3";
const char* const kStageMusic = "loop_142.wav";  // row 1 of the scene table

constexpr double kMinLoopSeconds = 29.5;
// Players spend minutes in the stage: its track runs a minute and a half
// before it comes round, and no more than about eight bars of it come back
// note for note inside that loop.
constexpr double kMinStageLoopSeconds = 90.0;
constexpr double kMaxStageRepeatSeconds = 15.0;
constexpr double kMaxDataMegabytes = 40.0;

struct Wav {
  int channels = 0, rate = 0, bits = 0;
  std::vector<double> samples;  // first channel, -1..1
  double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0.0; }
};

std::vector<unsigned char> readAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

uint32_t le(const std::vector<unsigned char>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
  return v;
}

// Walks the RIFF chunks; fails the test on anything but 16-bit PCM.
Wav parseWav(const fs::path& p) {
  Wav w;
  const std::vector<unsigned char> b = readAll(p);
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    ADD_FAILURE() << p << " is not a RIFF/WAVE file";
    return w;
  }
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + at, b.begin() + at + 4);
    const size_t size = le(b, at + 4, 4);
    const size_t body = at + 8;
    if (body + size > b.size()) break;
    if (id == "fmt ") {
      EXPECT_EQ(le(b, body, 2), 1u) << p << ": not PCM";
      w.channels = static_cast<int>(le(b, body + 2, 2));
      w.rate = static_cast<int>(le(b, body + 4, 4));
      w.bits = static_cast<int>(le(b, body + 14, 2));
    } else if (id == "data" && w.bits == 16 && w.channels > 0) {
      const size_t frame = 2 * static_cast<size_t>(w.channels);
      for (size_t i = 0; i + frame <= size; i += frame)
        w.samples.push_back(static_cast<int16_t>(le(b, body + i, 2)) / 32768.0);
    }
    at = body + size + (size & 1);
  }
  EXPECT_EQ(w.bits, 16) << p;
  return w;
}

double peakDb(const std::vector<double>& s) {
  double p = 0.0;
  for (double v : s) p = std::max(p, std::fabs(v));
  return 20.0 * std::log10(std::max(p, 1e-9));
}

double mean(const std::vector<double>& s) {
  double m = 0.0;
  for (double v : s) m += v;
  return s.empty() ? 0.0 : m / static_cast<double>(s.size());
}

// The longest stretch, in seconds, that plays again unchanged somewhere else
// in the loop. Compares the loudness envelope (RMS over 0.2 s, every 0.02 s)
// with itself at every shift: a copied passage matches window for window
// even when its offset falls between two windows.
double longestRepeatSeconds(const std::vector<double>& s, int rate) {
  constexpr double kHop = 0.02;
  constexpr int kHopsPerWindow = 10;
  constexpr double kTolerance = 0.1;  // relative; well above an off-grid copy's error
  const size_t hop = static_cast<size_t>(rate * kHop);
  const size_t n = s.size() / hop;
  if (n < 2) return 0.0;
  std::vector<double> energy(n, 0.0);
  for (size_t i = 0; i < n * hop; ++i) energy[i / hop] += s[i] * s[i];
  // Three laps of the envelope, so runs across the seam need no wrapping index.
  std::vector<double> env(3 * n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    double sum = 0.0;
    for (int k = 0; k < kHopsPerWindow; ++k) sum += energy[(i + k) % n];
    env[i] = env[i + n] = env[i + 2 * n] =
        std::sqrt(sum / static_cast<double>(hop * kHopsPerWindow));
  }
  // Shifts shorter than a couple of windows only compare a sound with itself.
  const size_t minShift = 2 * kHopsPerWindow;
  size_t longest = 0;
  for (size_t shift = minShift; shift + minShift <= n; ++shift) {
    size_t run = 0;
    // Past the first lap only a run that crosses the seam is still growing.
    for (size_t i = 0; i < n || (run > 0 && i < 2 * n); ++i) {
      const double a = env[i], b = env[i + shift];
      run = std::fabs(a - b) <= kTolerance * std::max(a, b) ? run + 1 : 0;
      longest = std::max(longest, std::min(run, n));
    }
  }
  return static_cast<double>(longest) * kHop;
}

// Samples per channel and rate of an MP3, decoded with LAME's hip decoder.
std::pair<long, int> decodeMp3(const fs::path& p) {
  const std::vector<unsigned char> mp3 = readAll(p);
  hip_t hip = hip_decode_init();
  std::vector<short> left(1152 * 8), right(1152 * 8);
  mp3data_struct info{};
  long total = 0;
  const size_t chunk = 4096;
  for (size_t at = 0; at < mp3.size(); at += chunk) {
    size_t len = std::min(chunk, mp3.size() - at);
    auto* data = const_cast<unsigned char*>(mp3.data() + at);
    for (;;) {
      const int n = hip_decode1_headers(hip, data, len, left.data(), right.data(), &info);
      if (n < 0) {
        hip_decode_exit(hip);
        return {-1, 0};
      }
      total += n;
      if (n == 0) break;
      len = 0;  // keep draining frames already buffered
    }
  }
  hip_decode_exit(hip);
  return {total, info.header_parsed ? info.samplerate : 0};
}

TEST(GeneratedAudio, EveryEffectDecodesLevelledAndClickFree) {
  ASSERT_EQ(std::size(kEffects), 75u);
  std::set<std::vector<double>> distinct;
  for (const char* name : kEffects) {
    SCOPED_TRACE(name);
    const fs::path p = kOto / "se" / fs::u8path(name);
    ASSERT_TRUE(fs::exists(p));
    const Wav w = parseWav(p);
    EXPECT_EQ(w.rate, 44100);
    ASSERT_FALSE(w.samples.empty());
    EXPECT_LT(w.seconds(), 3.0) << "effects stay short";
    EXPECT_NEAR(peakDb(w.samples), -3.0, 9.0) << "neither silent nor clipping";
    EXPECT_LT(peakDb(w.samples), -2.5);
    EXPECT_LT(std::fabs(mean(w.samples)), 0.01) << "no DC offset";
    EXPECT_LT(std::fabs(w.samples.front()), 0.02) << "starts from silence";
    EXPECT_LT(std::fabs(w.samples.back()), 0.02) << "ends in silence";
    distinct.insert(w.samples);
  }
  EXPECT_EQ(distinct.size(), std::size(kEffects)) << "two effects sound the same";
}

TEST(GeneratedAudio, CountdownNotesAreCAndG) {
  // Zero crossings per second give the pitch of these plain tones.
  auto pitch = [](const char* name) {
    const Wav w = parseWav(kOto / "se" / fs::u8path(name));
    int ups = 0;
    for (size_t i = 1; i < w.samples.size(); ++i)
      ups += w.samples[i - 1] < 0.0 && w.samples[i] >= 0.0;
    return ups / w.seconds();
  };
  EXPECT_NEAR(pitch("SE_ド.wav"), 523.25, 25.0);
  EXPECT_NEAR(pitch("SE_ソ.wav"), 783.99, 35.0);
}

TEST(GeneratedAudio, WavMusicLoopsSeamlesslyForHalfAMinute) {
  for (const char* name : kWavMusic) {
    SCOPED_TRACE(name);
    const Wav w = parseWav(kOto / name);
    ASSERT_GT(w.rate, 0);
    EXPECT_GE(w.seconds(), kMinLoopSeconds);
    EXPECT_GT(peakDb(w.samples), -6.0);
    EXPECT_LT(peakDb(w.samples), -0.5);
    // The step from the last sample back to the first is an ordinary step of
    // the music, not a click.
    std::vector<double> steps;
    for (size_t i = 1; i < w.samples.size(); ++i)
      steps.push_back(std::fabs(w.samples[i] - w.samples[i - 1]));
    std::sort(steps.begin(), steps.end());
    const double typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::fabs(w.samples.front() - w.samples.back()), typical);
  }
}

// The seam of the stage track is checked with the other loops above.
TEST(GeneratedAudio, StageMusicRunsAMinuteAndAHalfBeforeItRepeats) {
  const Wav w = parseWav(kOto / kStageMusic);
  ASSERT_GT(w.rate, 0);
  EXPECT_GE(w.seconds(), kMinStageLoopSeconds);
  EXPECT_LT(longestRepeatSeconds(w.samples, w.rate), kMaxStageRepeatSeconds)
      << "a long passage of the stage track plays twice";

  // The measure itself: the track's first 45.31 s (a copy whose offset is no
  // whole number of envelope steps) looped to the same length repeats for
  // about 50 s.
  const size_t period = static_cast<size_t>(45.31 * w.rate);
  ASSERT_LT(period, w.samples.size());
  std::vector<double> looped(w.samples.size());
  for (size_t i = 0; i < looped.size(); ++i) looped[i] = w.samples[i % period];
  EXPECT_GT(longestRepeatSeconds(looped, w.rate), 45.0);
}

TEST(GeneratedAudio, TitleThemeIsARealMp3) {
  const fs::path p = kOto / kMp3Music;
  ASSERT_TRUE(fs::exists(p));
  const auto [samples, rate] = decodeMp3(p);
  ASSERT_GT(rate, 0);
  EXPECT_GE(static_cast<double>(samples) / rate, kMinLoopSeconds);
  // About 128 kbps.
  const double kbps =
      static_cast<double>(fs::file_size(p)) * 8.0 / (static_cast<double>(samples) / rate) / 1000.0;
  EXPECT_NEAR(kbps, 128.0, 16.0);
}

TEST(GeneratedAudio, WholeSoundFolderStaysSmall) {
  uintmax_t bytes = 0;
  for (const auto& e : fs::recursive_directory_iterator(kOto))
    if (e.is_regular_file()) bytes += e.file_size();
  EXPECT_LT(static_cast<double>(bytes) / (1024.0 * 1024.0), kMaxDataMegabytes);
}

}  // namespace
