#include "platform/sdl/large_buffers.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace plat::sdl {
namespace {

struct LargeConfig {
  size_t hugePage;  // the huge page size the mapping is aligned to
  size_t minBytes;  // smaller buffers come from malloc
};
constexpr LargeConfig kLarge = {size_t{2} << 20, size_t{2} << 20};

size_t PageRounded(size_t bytes) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}

bool Mapped(size_t bytes) {
#if defined(MADV_HUGEPAGE) && !defined(__EMSCRIPTEN__)  // the browser's memory has no pages to map
  return bytes >= kLarge.minBytes;
#else
  (void)bytes;
  return false;
#endif
}

}  // namespace

void* AllocateLarge(size_t bytes) {
  if (!Mapped(bytes)) return std::malloc(bytes == 0 ? 1 : bytes);
  const size_t length = PageRounded(bytes);
  if (length < bytes || length > SIZE_MAX - kLarge.hugePage) return nullptr;
  // Map a huge page more than needed and cut the ends off, so the buffer starts
  // on a huge page boundary. Its last part, short of a whole huge page, stays
  // in small pages: nothing is resident beyond what the buffer uses.
  const size_t span = length + kLarge.hugePage;
  void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t start = (at + kLarge.hugePage - 1) / kLarge.hugePage * kLarge.hugePage;
  const size_t head = start - at;
  if (head > 0) munmap(raw, head);
  if (span - head > length) munmap(reinterpret_cast<void*>(start + length), span - head - length);
  void* p = reinterpret_cast<void*>(start);
#ifdef MADV_HUGEPAGE
  madvise(p, length, MADV_HUGEPAGE);  // only a hint: without huge pages it is ordinary memory
#endif
  return p;
}

void FreeLarge(void* p, size_t bytes) {
  if (!p) return;
  if (!Mapped(bytes)) {
    std::free(p);
    return;
  }
  munmap(p, PageRounded(bytes));
}

}  // namespace plat::sdl
