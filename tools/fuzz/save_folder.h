// A save folder of the fuzzer's own, made once per process, and a way to put
// the fuzzer's bytes into one of its files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/paths.h"

namespace fuzz {

// Points the game's save paths at the folder and writes `name` there.
inline void PutSaveFile(const char* name, const std::uint8_t* data, std::size_t size) {
  static const std::string folder = [] {
    // In memory where there is such a folder: saves are synced to disk, which
    // would otherwise cost more than the rest of a run.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "quillomere-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    static std::string made;
    made = pattern;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(made, ignored);
    });
    return pattern + "/";
  }();
  g_saveRoot = folder;
  std::ofstream out(folder + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out.flush()) std::abort();
}

}  // namespace fuzz
