#include "app/paths.h"

std::string g_dataRoot;
std::string g_saveRoot;

namespace {
std::string Join(const std::string& root, const std::string& rel) {
  if (root.empty()) return rel;
  std::string tail = rel;
  if (tail.rfind("./", 0) == 0) tail.erase(0, 2);
  return root + tail;
}
}  // namespace

std::string DataPath(const std::string& rel) {
  return Join(g_dataRoot, rel);
}
std::string SavePath(const std::string& rel) {
  return Join(g_saveRoot, rel);
}
