#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/kept_rect.h"

// Found by the comparisons and messages of GoogleTest, which look beside the type.
static bool operator==(const KeptRect& a, const KeptRect& b) {
  return a.X == b.X && a.Y == b.Y && a.W == b.W && a.H == b.H;
}

static std::ostream& operator<<(std::ostream& out, const KeptRect& r) {
  return out << r.X << "," << r.Y << " " << r.W << "x" << r.H;
}

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

const std::vector<WorkArea> kOne = {{0, 0, 1280, 1000}};
// A wide screen on the left and a smaller one to its right.
const std::vector<WorkArea> kTwo = {{0, 0, 1920, 1040}, {1920, 0, 3200, 1024}};
// A screen left of the main one, in negative coordinates.
const std::vector<WorkArea> kLeftOfMain = {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}};

TEST(BringOnScreen, OnTheScreenAsStoredOtherwiseOntoTheNearestWorkArea) {
  struct {
    const char* what;
    const std::vector<WorkArea>& areas;
    KeptRect kept, placed;
  } cases[] = {
      {"on the screen", kOne, {100, 100, 400, 300}, {100, 100, 400, 300}},
      {"partly off the screen", kOne, {-200, -100, 400, 300}, {-200, -100, 400, 300}},
      {"the whole work area", kOne, {0, 0, 1280, 1000}, {0, 0, 1280, 1000}},
      {"far up and left", kOne, {-100000, -100000, 400, 300}, {0, 0, 400, 300}},
      {"beside the right edge", kOne, {1280, 100, 400, 300}, {880, 100, 400, 300}},
      {"far right", kOne, {5000, 500, 400, 300}, {880, 500, 400, 300}},
      {"far below", kOne, {100, 5000, 400, 300}, {100, 700, 400, 300}},
      {"above", kOne, {100, -5000, 400, 300}, {100, 0, 400, 300}},
      {"a pixel too wide", kOne, {0, 0, 1281, 1000}, {0, 0, 1280, 1000}},
      {"widest width", kOne, {0, 0, kMax, 300}, {0, 0, 1280, 300}},
      {"highest height", kOne, {100, 100, 400, kMax}, {100, 0, 400, 1000}},
      {"largest everything", kOne, {kMax, kMax, kMax, kMax}, {0, 0, 1280, 1000}},
      {"smallest corner, largest size", kOne, {kMin, kMin, kMax, kMax}, {0, 0, 1280, 1000}},
      {"spanning both screens", kTwo, {1000, 100, 2000, 600}, {1000, 100, 2000, 600}},
      {"taller than the right one, not than both", kTwo, {2000, 0, 400, 1030}, {2000, 0, 400, 1030}},
      {"too tall, mostly on the right one", kTwo, {2000, 0, 400, 2000}, {2000, 0, 400, 1024}},
      {"off the right one", kTwo, {5000, 100, 400, 300}, {2800, 100, 400, 300}},
      {"off the left one", kTwo, {-3000, 100, 400, 300}, {0, 100, 400, 300}},
      {"on a screen since removed", kOne, {2500, 100, 400, 300}, {880, 100, 400, 300}},
      {"left of the left screen", kLeftOfMain, {-100000, 200, 400, 300}, {-1280, 200, 400, 300}},
      {"on the left screen", kLeftOfMain, {-1000, 200, 400, 300}, {-1000, 200, 400, 300}},
  };
  for (const auto& c : cases) EXPECT_EQ(BringOnScreen(c.kept, c.areas), c.placed) << c.what;
}

TEST(BringOnScreen, WithoutAWorkAreaTheRectangleStays) {
  const KeptRect kept{-100000, -100000, 400, 300};
  EXPECT_EQ(BringOnScreen(kept, {}), kept);
  EXPECT_EQ(BringOnScreen(kept, {{0, 0, 0, 0}, {10, 10, 10, 500}}), kept) << "empty work areas";
  EXPECT_EQ(BringOnScreen(kept, {{0, 0, 0, 0}, {0, 0, 800, 600}}), (KeptRect{0, 0, 400, 300}))
      << "an empty one is passed over";
}

}  // namespace
