// Buffers of megabytes (decoded sheets, music samples) on transparent huge pages
// where the system offers them. Start-up writes about a hundred megabytes into
// fresh memory, and taking it a 4 kB page fault at a time costs more than the
// decoding itself on some machines (virtual ones above all); 2 MB pages need
// 512 times fewer faults. Small sizes, and systems without huge pages, use malloc.
// No SDL here, so any thread may call these.
#pragma once
#include <cstddef>

namespace plat::sdl {

// Null when out of memory. The memory is not cleared.
void* AllocateLarge(size_t bytes);
// `bytes` must be the size the buffer was allocated with.
void FreeLarge(void* p, size_t bytes);

// Owns one buffer from AllocateLarge; empty (null) when the allocation failed.
class LargeBuffer {
 public:
  LargeBuffer() = default;
  explicit LargeBuffer(size_t bytes) : p_(AllocateLarge(bytes)), bytes_(p_ ? bytes : 0) {}
  LargeBuffer(LargeBuffer&& o) noexcept : p_(o.p_), bytes_(o.bytes_) {
    o.p_ = nullptr;
    o.bytes_ = 0;
  }
  LargeBuffer& operator=(LargeBuffer&& o) noexcept {
    if (this != &o) {
      FreeLarge(p_, bytes_);
      p_ = o.p_;
      bytes_ = o.bytes_;
      o.p_ = nullptr;
      o.bytes_ = 0;
    }
    return *this;
  }
  LargeBuffer(const LargeBuffer&) = delete;
  LargeBuffer& operator=(const LargeBuffer&) = delete;
  ~LargeBuffer() { FreeLarge(p_, bytes_); }

  void* get() const { return p_; }
  size_t size() const { return bytes_; }

 private:
  void* p_ = nullptr;
  size_t bytes_ = 0;
};

}  // namespace plat::sdl
