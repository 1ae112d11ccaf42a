// Whole-file reads and crash-safe writes. Paths are CP932 (the game's encoding);
// on disk they are UTF-8.
#pragma once
#include <string>

namespace plat {

bool ReadWholeFile(const std::string& path, std::string* out);
// Writes to a temporary file in the same folder, then renames it over `path`,
// so an old file is never left truncated. False when anything failed.
bool WriteFileAtomic(const std::string& path, const std::string& data);
// Folder that holds the running executable, with a trailing '/'.
std::string ExecutableDir();

}  // namespace plat
