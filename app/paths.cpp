#include "app/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/encoding.h"

std::string g_dataRoot;
std::string g_saveRoot;
bool g_makeSaveRoot = false;

namespace {

struct PathNames {
  const char* buildData;      // beside the executable in the build tree
  const char* installedData;  // from the executable's folder when installed
  const char* userData;       // under $HOME when $XDG_DATA_HOME is not set
  const char* gameFolder;     // the game's own folder under the user data folder
};
#ifndef QM_INSTALLED_DATA_DIR
#define QM_INSTALLED_DATA_DIR "../share/quillomere"
#endif
constexpr PathNames kPaths = {"data", QM_INSTALLED_DATA_DIR, ".local/share", "quillomere"};

std::string Join(const std::string& root, const std::string& rel) {
  if (root.empty()) return rel;
  std::string tail = rel;
  if (tail.rfind("./", 0) == 0) tail.erase(0, 2);
  return root + tail;
}

std::string WithSlash(const std::filesystem::path& p) {
  std::string s = p.lexically_normal().string();
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

bool IsFolder(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_directory(p, ec);
}

// $XDG_DATA_HOME when set to an absolute path (the base directory rules ignore
// any other), else ~/.local/share; "" when there is no home either.
std::string UserDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    const passwd* pw = getpwuid(getuid());
    home = pw ? pw->pw_dir : nullptr;
  }
  if (!home || home[0] != '/') return "";
  return (std::filesystem::path(home) / kPaths.userData).string();
}

}  // namespace

std::string DataPath(const std::string& rel) {
  return Join(g_dataRoot, rel);
}
std::string SavePath(const std::string& rel) {
  return Join(g_saveRoot, rel);
}

std::string SavePathForWrite(const std::string& rel) {
  if (g_makeSaveRoot && !g_saveRoot.empty()) {
    // A folder that cannot be made shows up as the failed write that follows.
    std::error_code ec;
    std::filesystem::create_directories(plat::Cp932ToUtf8(g_saveRoot), ec);
  }
  return SavePath(rel);
}

GameFolders FindGameFolders(const std::string& exeDir) {
  const std::filesystem::path exe(exeDir);
  std::filesystem::path data = exe / kPaths.buildData;
  if (!IsFolder(data) && IsFolder(exe / kPaths.installedData)) data = exe / kPaths.installedData;
  GameFolders folders;
  folders.data = WithSlash(data);
  if (access(folders.data.c_str(), W_OK) == 0) return folders;
  const std::string user = UserDataFolder();
  if (!user.empty()) folders.save = WithSlash(std::filesystem::path(user) / kPaths.gameFolder);
  return folders;
}
