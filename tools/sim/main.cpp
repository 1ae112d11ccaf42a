// quillomere-sim: runs the game headless for a number of frames with scripted
// or seeded random input, writing a per-frame trace and screenshots. It never
// sleeps: frames run back to back, and the game sees no wall clock.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>

#include "app/dash_assist.h"
#include "app/game.h"
#include "app/globals.h"
#include "app/input_record.h"
#include "app/input_script.h"
#include "app/input_source.h"
#include "app/options.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/video.h"
#include "tools/sim/random_input.h"
#include "tools/sim/script.h"
#include "tools/sim/trace.h"
#include "world/level.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "quillomere-sim: %s\n", message.c_str());
  return 2;
}

// Steering checkpoints for search programs: "fork" keeps this frame in a waiting
// parent while a child plays on ("forked"); the child's "exit" ends it and the
// parent carries on from the kept frame ("resumed"). Lines are read one at a
// time, so no input is buffered ahead when the process forks.
bool SteerCommand(const std::string& line) {
  if (line == "fork") {
    std::cout.flush();
    const pid_t child = fork();
    if (child > 0) {
      int status = 0;
      waitpid(child, &status, 0);
      std::cout << "resumed" << std::endl;
    } else {
      std::cout << (child == 0 ? "forked" : "nofork") << std::endl;
    }
    return true;
  }
  if (line == "exit") {
    std::cout.flush();
    _exit(0);
  }
  return false;
}

std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

// A temporary save folder that disappears with the run.
class TempDir {
 public:
  bool Make() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillomere-sim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    path_ = pattern;
    return true;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

int* SettableGlobal(const std::string& name) {
  if (name == "g_life") return &g_life;
  if (name == "g_timeLeft") return &g_timeLeft;
  if (name == "g_destroyCount") return &g_destroyCount;
  if (name == "g_exitBit") return &g_exitBit;
  if (name == "g_bestScore") return &g_bestScore;
  return nullptr;
}

long long MsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t)
      .count();
}

// --steer: each frame's input is one line read from stdin before the frame, an
// input-script line without its frame range (an empty line presses nothing).
class C_steerinput : public C_inputsource {
 public:
  FrameInput next() override { return held_; }
  // Holds the inputs of one line from now on; false (and `error`) for a bad line.
  bool take(const std::string& line, std::string* error) {
    held_ = FrameInput{};
    if (line.find_first_not_of(" \t\r") == std::string::npos) return true;
    C_inputscript one;
    if (!one.parse("1 " + line + "\n", error)) return false;
    held_ = one.at(1);
    return true;
  }

 private:
  FrameInput held_;
};

// Resident memory of this process in kB, from /proc; -1 where there is none.
long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return -1;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Frames spent in each scene row, for the end of a random run.
std::string SceneSummary(const std::map<int, long long>& frames) {
  std::string s;
  for (const auto& [scene, count] : frames)
    s += (s.empty() ? "" : ", ") + std::to_string(scene) + ": " + std::to_string(count);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  sim::Options opts;
  std::string error;
  if (!sim::ParseArgs(std::vector<std::string>(argv + 1, argv + argc), &opts, &error))
    return Fail(error);
  if (opts.help) {
    std::fputs(sim::Usage(), stdout);
    return 0;
  }

  C_inputscript script;
  if (!opts.inputPath.empty()) {
    std::error_code ec;
    std::string text;
    if (!std::filesystem::is_regular_file(opts.inputPath, ec) ||
        !plat::ReadWholeFile(plat::Utf8ToCp932(opts.inputPath), &text)) {
      return Fail("cannot read input script " + opts.inputPath);
    }
    if (!script.parse(text, &error)) return Fail(opts.inputPath + ": " + error);
  }
  std::ofstream recordFile;
  if (!opts.recordPath.empty()) {
    recordFile.open(opts.recordPath, std::ios::binary | std::ios::trunc);
    if (!recordFile) return Fail("cannot write recording " + opts.recordPath);
  }
  std::ofstream trace;
  if (!opts.tracePath.empty()) {
    trace.open(opts.tracePath, std::ios::binary | std::ios::trunc);
    if (!trace) return Fail("cannot write trace " + opts.tracePath);
  }
  TempDir tempSave;
  if (opts.saveDir.empty()) {
    if (!tempSave.Make()) return Fail("cannot make a temporary save folder");
    opts.saveDir = tempSave.path();
  }
  if (opts.dataDir.empty()) opts.dataDir = plat::ExecutableDir() + "data";

  const auto start = std::chrono::steady_clock::now();
  plat::InitOptions init;
  init.headless = true;
  init.draw = !opts.noDraw;
  if (!plat::Init(init)) return Fail("cannot initialise the headless platform");
  // Set before start-up too, so the pictures loaded there are the language's own.
  g_lang = opts.english ? Lang::En : Lang::Ja;
  GameStartup(plat::Utf8ToCp932(WithSlash(opts.dataDir)),
              plat::Utf8ToCp932(WithSlash(opts.saveDir)));
  // Never options.txt nor the locale: the same run gives the same trace anywhere.
  // The options page applies g_options, so it starts in the same language.
  g_lang = opts.english ? Lang::En : Lang::Ja;
  g_options.language = g_lang;
  g_options.gameSpeed = opts.assistSpeed;
  g_options.holdToDash = opts.assistDash;
  const long long loadedMs = MsSince(start);
  if (opts.scene >= 0) g_sceneNo = opts.scene;
  for (const sim::LevelFile& lf : opts.levels) SetLevelOverride(lf.row, plat::Utf8ToCp932(lf.path));
  for (const sim::Setting& s : opts.settings) *SettableGlobal(s.name) = s.value;

  // The game takes each frame's input from a script (an empty one without
  // --input), the random player or stdin, through the same path a replay in the
  // window uses.
  C_scriptinput scripted(&script, false);
  C_steerinput steering;
  std::unique_ptr<sim::C_randominput> random;
  C_inputsource* source = opts.steer ? static_cast<C_inputsource*>(&steering) : &scripted;
  if (opts.randomSeed >= 0) {
    random = std::make_unique<sim::C_randominput>(static_cast<std::uint64_t>(opts.randomSeed));
    source = random.get();
  }
  // The runner's own flag, not the options page's: a run that visits it keeps its trace.
  const bool assistDash = opts.assistDash;
  std::unique_ptr<C_dashassistinput> assisted;
  if (assistDash) {
    assisted = std::make_unique<C_dashassistinput>(source, &assistDash);
    source = assisted.get();
  }
  C_recorder recorder(&recordFile);
  std::unique_ptr<C_recordinput> recording;
  if (!opts.recordPath.empty()) {
    recording = std::make_unique<C_recordinput>(source, &recorder);
    source = recording.get();
  }
  SetInputSource(source);

  int status = 0;
  std::map<int, long long> sceneFrames;
  std::string traceLine;
  const auto runStart = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  int ran = 0;
  for (int frame = 1; frame <= opts.frames; ++frame) {
    if (opts.steer) {
      std::string line;
      if (!std::getline(std::cin, line)) break;
      if (SteerCommand(line)) {
        --frame;
        continue;
      }
      if (!steering.take(line, &error))
        return Fail("frame " + std::to_string(frame) + ": " + error);
    }
    const FrameResult result = GameFrame();
    ++ran;
    ++sceneFrames[g_sceneNo];
    if (frame == 1) {
      std::fprintf(stderr,
                   "quillomere-sim: assets loaded in %lld ms, first frame drawn in %lld ms\n",
                   loadedMs, MsSince(start));
    }
    const plat::Journal journal = plat::TakeJournal();
    if (trace.is_open() || opts.steer) {
      traceLine.clear();
      sim::AppendTraceLine(&traceLine, frame, journal, opts.traceObjects);
      traceLine.push_back('\n');
      if (trace.is_open())
        trace.write(traceLine.data(), static_cast<std::streamsize>(traceLine.size()));
      if (opts.steer) std::cout << traceLine << std::flush;
    }
    g_glyphMisses = 0;
    for (const sim::Shot& shot : opts.shots) {
      if (shot.frame == frame && !plat::SaveScreenshot(shot.path)) {
        std::fprintf(stderr, "quillomere-sim: cannot save the picture of frame %d to %s\n", frame,
                     shot.path.c_str());
        status = 1;
      }
    }
    if (opts.progress > 0 && frame % opts.progress == 0) {
      std::fprintf(stderr, "quillomere-sim: frame %d, scene %d, resident %ld kB\n", frame,
                   g_sceneNo, ResidentKb());
    }
    if (result == FrameResult::Quit) break;
  }
  const double runMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - runStart)
          .count();
  // Processor time as well: on a busy machine it is the steadier figure.
  const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  std::fprintf(
      stderr, "quillomere-sim: %d frames in %.0f ms, %.0f ms of processor time (%.2f us a frame)\n",
      ran, runMs, cpuMs, ran > 0 ? 1000.0 * cpuMs / ran : 0.0);
  if (random) {
    std::fprintf(stderr, "quillomere-sim: frames by scene row: %s\n",
                 SceneSummary(sceneFrames).c_str());
  }
  if (!opts.recordPath.empty()) {
    recorder.finish("end: " + EndStateText(InputFramesTaken()));
    if (!recorder.good()) {
      std::fprintf(stderr, "quillomere-sim: cannot write recording %s\n", opts.recordPath.c_str());
      status = 1;
    }
  }
  SetInputSource(nullptr);
  if (trace.is_open() && !trace.flush()) {
    std::fprintf(stderr, "quillomere-sim: cannot write trace %s\n", opts.tracePath.c_str());
    status = 1;
  }
  GameShutdown();
  plat::Shutdown();
  return status;
}
