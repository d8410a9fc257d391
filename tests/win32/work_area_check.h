// The check that a window placed from a kept rectangle lies on the screen.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

// The window lies wholly on its monitor's work area, its width and height those
// kept, each cut to the work area's where it was larger.
inline void ExpectOnWorkArea(HWND window, LONG keptW, LONG keptH, const std::string& what) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ASSERT_TRUE(::GetMonitorInfoA(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) << what;
  const RECT& work = monitor.rcWork;
  RECT r, inside;
  ::GetWindowRect(window, &r);
  ::IntersectRect(&inside, &r, &work);
  std::string shown = what + ": at " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                      std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
  EXPECT_TRUE(::EqualRect(&inside, &r)) << shown;
  EXPECT_EQ(r.right - r.left, keptW < work.right - work.left ? keptW : work.right - work.left) << shown;
  EXPECT_EQ(r.bottom - r.top, keptH < work.bottom - work.top ? keptH : work.bottom - work.top) << shown;
}
