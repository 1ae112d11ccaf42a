// Alpha runs of a picture (see AlphaRuns in sdl_internal.h). Most rows of the
// sheets are wholly empty or wholly opaque and are judged whole pixels at a
// time; the rest pixel by pixel.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/sdl/sdl_internal.h"

namespace plat::sdl {
namespace {

struct RunsConfig {
  size_t pixelsPerRun;  // fewer runs than one per this many pixels, or none are kept
  int chunk;            // pixels judged together inside a mixed row
};
constexpr RunsConfig kRuns = {16, 16};

using Run = AlphaRuns::Run;

// Appends [x, x + n) to the run list, extending the last run when it ends at x.
void Add(std::vector<Run>* runs, size_t rowFirst, int x, int n) {
  if (runs->size() > rowFirst && runs->back().end == x) {
    runs->back().end += n;
  } else {
    runs->push_back({x, x + n});
  }
}

// The first of the row's runs that ends after x.
const Run* FirstEndingAfter(const Run* begin, const Run* end, int x) {
  return std::partition_point(begin, end, [x](const Run& r) { return r.end <= x; });
}

}  // namespace

// The AND and the OR of the pixels read as words, then their alpha bits.
AlphaJudgement JudgeAlpha(const unsigned char* rgba, int n) {
  constexpr unsigned char kAlphaOnly[4] = {0, 0, 0, 255};
  std::uint32_t alpha;  // the alpha byte's bits in a pixel read as one word
  std::memcpy(&alpha, kAlphaOnly, 4);
  std::uint32_t all = ~0u, any = 0;
  for (int x = 0; x < n; ++x) {
    std::uint32_t pixel;
    std::memcpy(&pixel, rgba + static_cast<size_t>(x) * 4, 4);
    all &= pixel;
    any |= pixel;
  }
  return {(all & alpha) == alpha, (any & alpha) != 0};
}

AlphaRunsBuilder::AlphaRunsBuilder(int w, int h)
    : limit_(static_cast<size_t>(w) * static_cast<size_t>(h) / kRuns.pixelsPerRun) {
  runs_.w = w;
  runs_.h = h;
  runs_.visibleAt.reserve(static_cast<size_t>(h) + 1);
  runs_.notOpaqueAt.reserve(static_cast<size_t>(h) + 1);
}

void AlphaRunsBuilder::AddRow(const unsigned char* row) {
  if (ragged_) return;
  std::vector<Run>& visible = runs_.visible;
  std::vector<Run>& notOpaque = runs_.notOpaque;
  runs_.visibleAt.push_back(static_cast<std::uint32_t>(visible.size()));
  runs_.notOpaqueAt.push_back(static_cast<std::uint32_t>(notOpaque.size()));
  const size_t visibleFirst = visible.size(), notOpaqueFirst = notOpaque.size();
  for (int x = 0; x < runs_.w; x += kRuns.chunk) {
    const int n = std::min(kRuns.chunk, runs_.w - x);
    const unsigned char* p = row + static_cast<size_t>(x) * 4;
    const AlphaJudgement judged = JudgeAlpha(p, n);
    if (!judged.anyVisible) {
      Add(&notOpaque, notOpaqueFirst, x, n);
    } else if (judged.allOpaque) {
      Add(&visible, visibleFirst, x, n);
    } else {
      for (int i = 0; i < n; ++i) {
        const unsigned char a = p[static_cast<size_t>(i) * 4 + 3];
        if (a != 0) Add(&visible, visibleFirst, x + i, 1);
        if (a != 255) Add(&notOpaque, notOpaqueFirst, x + i, 1);
      }
    }
  }
  if (visible.size() + notOpaque.size() > limit_) {
    ragged_ = true;
    runs_ = AlphaRuns{};
  }
}

AlphaRuns AlphaRunsBuilder::Finish() {
  if (ragged_ || runs_.visibleAt.size() != static_cast<size_t>(runs_.h)) return AlphaRuns{};
  runs_.visibleAt.push_back(static_cast<std::uint32_t>(runs_.visible.size()));
  runs_.notOpaqueAt.push_back(static_cast<std::uint32_t>(runs_.notOpaque.size()));
  return std::move(runs_);
}

AlphaRuns FindAlphaRuns(const Image& img) {
  AlphaRunsBuilder builder(img.w, img.h);
  for (int y = 0; y < img.h; ++y) {
    builder.AddRow(img.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(img.w) * 4);
  }
  return builder.Finish();
}

AlphaScan ScanAlphaRuns(const AlphaRuns& runs, const SDL_Rect& r) {
  AlphaScan out;
  out.opaque = true;
  const int x0 = r.x, x1 = r.x + r.w;
  int left = x1, right = x0, top = r.y + r.h, bottom = r.y;
  for (int y = r.y; y < r.y + r.h && r.w > 0; ++y) {
    const size_t row = static_cast<size_t>(y);
    if (out.opaque) {
      const Run* begin = runs.notOpaque.data() + runs.notOpaqueAt[row];
      const Run* end = runs.notOpaque.data() + runs.notOpaqueAt[row + 1];
      const Run* hit = FirstEndingAfter(begin, end, x0);
      if (hit != end && hit->start < x1) out.opaque = false;
    }
    const Run* begin = runs.visible.data() + runs.visibleAt[row];
    const Run* end = runs.visible.data() + runs.visibleAt[row + 1];
    const Run* first = FirstEndingAfter(begin, end, x0);
    if (first == end || first->start >= x1) continue;
    const Run* last =
        std::partition_point(first, end, [x1](const Run& run) { return run.start < x1; }) - 1;
    left = std::min(left, std::max(first->start, x0));
    right = std::max(right, std::min(last->end, x1));
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (left < right) out.visible = {left, top, right - left, bottom - top};
  return out;
}

}  // namespace plat::sdl
