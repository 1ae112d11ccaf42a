// quillomere-sim: runs the game headless for a number of frames with scripted
// input, writing a per-frame trace and screenshots. It never sleeps: frames run
// back to back, and the game sees no wall clock.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

#include "app/game.h"
#include "app/globals.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/video.h"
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

  sim::InputScript script;
  if (!opts.inputPath.empty()) {
    std::error_code ec;
    std::string text;
    if (!std::filesystem::is_regular_file(opts.inputPath, ec) ||
        !plat::ReadWholeFile(plat::Utf8ToCp932(opts.inputPath), &text)) {
      return Fail("cannot read input script " + opts.inputPath);
    }
    if (!script.Parse(text, &error)) return Fail(opts.inputPath + ": " + error);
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
  if (!plat::Init(init)) return Fail("cannot initialise the headless platform");
  GameStartup(plat::Utf8ToCp932(WithSlash(opts.dataDir)),
              plat::Utf8ToCp932(WithSlash(opts.saveDir)));
  const long long loadedMs = MsSince(start);
  if (opts.scene >= 0) g_sceneNo = opts.scene;
  for (const sim::LevelFile& lf : opts.levels) SetLevelOverride(lf.row, plat::Utf8ToCp932(lf.path));
  for (const sim::Setting& s : opts.settings) *SettableGlobal(s.name) = s.value;

  int status = 0;
  for (int frame = 1; frame <= opts.frames; ++frame) {
    sim::FrameInput in = script.At(frame);
    if (opts.steer) {
      std::string line;
      if (!std::getline(std::cin, line)) break;
      if (SteerCommand(line)) {
        --frame;
        continue;
      }
      sim::InputScript one;
      if (line.find_first_not_of(" \t\r") != std::string::npos &&
          !one.Parse("1 " + line + "\n", &error))
        return Fail("frame " + std::to_string(frame) + ": " + error);
      in = one.At(1);
    }
    plat::SetScriptedInput(in.keys, in.pad, in.mouseX, in.mouseY, in.buttons);
    const FrameResult result = GameFrame();
    if (frame == 1) {
      std::fprintf(stderr,
                   "quillomere-sim: assets loaded in %lld ms, first frame drawn in %lld ms\n",
                   loadedMs, MsSince(start));
    }
    const plat::Journal journal = plat::TakeJournal();
    if (trace.is_open() || opts.steer) {
      const std::string line = sim::TraceLine(frame, journal, opts.traceObjects);
      if (trace.is_open()) trace << line << '\n';
      if (opts.steer) std::cout << line << std::endl;
    }
    g_glyphMisses = 0;
    for (const sim::Shot& shot : opts.shots) {
      if (shot.frame == frame && !plat::SaveScreenshot(shot.path)) {
        std::fprintf(stderr, "quillomere-sim: cannot save the picture of frame %d to %s\n", frame,
                     shot.path.c_str());
        status = 1;
      }
    }
    if (result == FrameResult::Quit) break;
  }
  if (trace.is_open() && !trace.flush()) {
    std::fprintf(stderr, "quillomere-sim: cannot write trace %s\n", opts.tracePath.c_str());
    status = 1;
  }
  GameShutdown();
  plat::Shutdown();
  return status;
}
