#include "core/kept_rect.h"

#include <algorithm>

namespace {

// Edges in 64 bits: a kept left of 2147483647 plus a width of 2147483647 is no
// 32-bit number.
struct Edges {
  int64_t Left, Top, Right, Bottom;
};

Edges EdgesOf(const KeptRect& r) { return {r.X, r.Y, int64_t{r.X} + r.W, int64_t{r.Y} + r.H}; }
Edges EdgesOf(const WorkArea& a) { return {a.Left, a.Top, a.Right, a.Bottom}; }

bool IsEmpty(const Edges& e) { return e.Right <= e.Left || e.Bottom <= e.Top; }

// The area both share, 0 when they do not meet; at most one work area's, which
// fits in 64 unsigned bits.
uint64_t SharedArea(const Edges& a, const Edges& b) {
  int64_t w = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
  int64_t h = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
  if (w <= 0 || h <= 0) return 0;
  return static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
}

// How far apart two rectangles that do not meet lie, across and down added up.
int64_t Gap(const Edges& a, const Edges& b) {
  int64_t across = std::max<int64_t>({0, b.Left - a.Right, a.Left - b.Right});
  int64_t down = std::max<int64_t>({0, b.Top - a.Bottom, a.Top - b.Bottom});
  return across + down;
}

// The start of a length along one edge of the area: as it was when the length
// lies inside, else moved just inside. The length is at most the area's.
int64_t Inside(int64_t start, int64_t length, int64_t areaStart, int64_t areaEnd) {
  return std::clamp(start, areaStart, areaEnd - length);
}

// The smallest rectangle that holds both.
Edges Around(const Edges& a, const Edges& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

KeptRect BringOnScreen(const KeptRect& kept, const std::vector<WorkArea>& areas) {
  const Edges rect = EdgesOf(kept);
  std::vector<Edges> usable;
  for (const WorkArea& area : areas)
    if (!IsEmpty(EdgesOf(area))) usable.push_back(EdgesOf(area));
  if (usable.empty()) return kept;

  Edges all = usable[0];
  size_t nearest = 0;
  uint64_t mostShared = SharedArea(rect, usable[0]);
  int64_t leastGap = Gap(rect, usable[0]);
  for (size_t i = 1; i < usable.size(); ++i) {
    all = Around(all, usable[i]);
    uint64_t shared = SharedArea(rect, usable[i]);
    int64_t gap = Gap(rect, usable[i]);
    if (shared > mostShared || (mostShared == 0 && gap < leastGap)) {
      nearest = i;
      mostShared = shared;
      leastGap = gap;
    }
  }
  if (mostShared > 0 && kept.W <= all.Right - all.Left && kept.H <= all.Bottom - all.Top) return kept;

  const Edges& area = usable[nearest];
  const int64_t w = std::min<int64_t>(kept.W, area.Right - area.Left);
  const int64_t h = std::min<int64_t>(kept.H, area.Bottom - area.Top);
  // Every value now lies within a work area, whose edges are 32-bit numbers.
  return {static_cast<int32_t>(Inside(rect.Left, w, area.Left, area.Right)),
          static_cast<int32_t>(Inside(rect.Top, h, area.Top, area.Bottom)), static_cast<int32_t>(w),
          static_cast<int32_t>(h)};
}
