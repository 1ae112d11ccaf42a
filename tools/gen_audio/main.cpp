// qm-gen-audio <dataDir> [previewDir]
// Synthesises every sound effect into <dataDir>/oto/se/ and every music track
// into <dataDir>/oto/, and writes a short level report to <previewDir>/audio.txt.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "audio_io.h"
#include "effects.h"
#include "tracks.h"

namespace qmaudio {

// Built on first call and reused after. Only the title theme is MP3 at 44100 Hz; the other tracks
// are WAV at 22050 Hz.
const std::vector<TrackDef>& trackTable() {
  static const std::vector<TrackDef> table = {
      {"fallinlove_milk.mp3", titleTheme, 44100, true}, {"loop_33.wav", walkHome, 22050, false},
      {"loop_42.wav", prowlerTalk, 22050, false},       {"loop_56.wav", strangeDish, 22050, false},
      {"loop_85.wav", parkStroll, 22050, false},        {"loop_86.wav", homeAtLast, 22050, false},
      {"loop_90.wav", rumourMill, 22050, false},        {"loop_142.wav", chase, 22050, false},
      {"loop_44.wav", gameOver, 22050, false},
  };
  return table;
}

}  // namespace qmaudio

namespace {

constexpr int kMp3Kbps = 128;

// Non-positive levels map to -120 dB instead of log10(0); for example 0.5 gives about -6.0 dB.
double toDb(float v) {
  return v > 0.0f ? 20.0 * std::log10(v) : -120.0;
}

// The name is padded to 28 columns, and the duration is the sample count divided by the rate.
void reportLine(std::ostream& out, const std::string& name, const qmaudio::Buffer& b, int rate) {
  char line[256];
  std::snprintf(line, sizeof line, "%-28s %7.2f s  peak %6.1f dBFS  rms %6.1f dBFS\n", name.c_str(),
                static_cast<double>(b.size()) / rate, toDb(qmaudio::peak(b)),
                toDb(qmaudio::rms(b)));
  out << line;
}

}  // namespace

// Exits with 2 on bad usage, 1 on a directory or write failure, and 0 on success.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: qm-gen-audio <dataDir> [previewDir]\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path oto = fs::path(argv[1]) / "oto";
  const fs::path se = oto / "se";
  std::error_code ec;
  // The error_code overload reports failure without throwing. It creates oto and oto/se together.
  fs::create_directories(se, ec);
  if (ec) {
    std::fprintf(stderr, "qm-gen-audio: cannot create %s\n", se.string().c_str());
    return 1;
  }
  std::ostringstream report;
  report << "Sound effects (" << qmaudio::kEffectSampleRate << " Hz mono)\n";
  // Stops at the first failed write, so files already written stay on disk.
  for (const qmaudio::Effect& e : qmaudio::effectTable()) {
    const qmaudio::Buffer b = qmaudio::renderEffect(e, qmaudio::kEffectSampleRate);
    if (!qmaudio::writeWav((se / e.file).string(), b, qmaudio::kEffectSampleRate)) {
      std::fprintf(stderr, "qm-gen-audio: cannot write %s\n", e.file);
      return 1;
    }
    reportLine(report, e.file, b, qmaudio::kEffectSampleRate);
  }
  report << "\nMusic (seamless loops)\n";
  for (const qmaudio::TrackDef& t : qmaudio::trackTable()) {
    // compose() builds the Song, which is then rendered at the track's own rate.
    const qmaudio::Buffer b = t.compose().render(t.sampleRate);
    const std::string path = (oto / t.file).string();
    const bool ok = t.mp3 ? qmaudio::writeMp3(path, b, t.sampleRate, kMp3Kbps)
                          : qmaudio::writeWav(path, b, t.sampleRate);
    if (!ok) {
      std::fprintf(stderr, "qm-gen-audio: cannot write %s\n", t.file);
      return 1;
    }
    reportLine(report, t.file, b, t.sampleRate);
  }
  // The report is kept in memory until now, so a run that fails earlier writes no report.
  if (argc >= 3) {
    fs::create_directories(argv[2], ec);
    std::ofstream((fs::path(argv[2]) / "audio.txt").string()) << report.str();
  }
  return 0;
}
