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
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillomere-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern + "/";
  }();
  g_saveRoot = folder;
  std::ofstream out(folder + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out.flush()) std::abort();
}

}  // namespace fuzz
