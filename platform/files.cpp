#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/encoding.h"
#ifdef __EMSCRIPTEN__
#include "platform/web.h"
#endif

namespace plat {

bool ReadWholeFile(const std::string& path, std::string* out) {
  // Read straight into a buffer of the file's size: the sheets and tracks run to
  // megabytes, and a copy through a string stream costs two more passes.
  const int fd = open(Cp932ToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  std::string bytes;
  // One byte spare, so the read that finds the end needs no bigger buffer.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) bytes.resize(static_cast<size_t>(st.st_size) + 1);
  size_t have = 0;
  bool ok = true;
  for (;;) {
    if (have == bytes.size()) bytes.resize(have + 65536);  // grown since, or not a plain file
    const ssize_t n = read(fd, bytes.data() + have, bytes.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    have += static_cast<size_t>(n);
  }
  close(fd);
  if (!ok) return false;
  bytes.resize(have);
  *out = std::move(bytes);
  return true;
}

bool WriteFileAtomic(const std::string& path, const std::string& data) {
#ifdef __EMSCRIPTEN__
  // A browser that refused its storage, or found it full, would keep nothing.
  if (!web::SaveStorageUsable()) return false;
#endif
  const std::string target = Cp932ToUtf8(path);
  const std::string temp = target + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  ok = (std::fflush(f) == 0) && ok;
  ok = (fsync(fileno(f)) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
#ifdef __EMSCRIPTEN__
  if (ok) web::FlushSaveFolder();
#endif
  return ok;
}

std::string ExecutableDir() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "./";
  std::string p(buf, static_cast<size_t>(n));
  return p.substr(0, p.find_last_of('/') + 1);
}

}  // namespace plat
