/*
 * Collects the work areas of the present monitors and lets BringOnScreen place the kept rectangle
 * among them.
 */
#include "shell/on_screen.h"

#include <windows.h>

namespace {

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (::GetMonitorInfoA(monitor, &info)) {
    const RECT& w = info.rcWork;
    reinterpret_cast<std::vector<WorkArea>*>(areas)->push_back({w.left, w.top, w.right, w.bottom});
  }
  // TRUE goes on to the next monitor, even after one whose info failed.
  return TRUE;
}

}  // namespace

KeptRect KeptRectOnScreen(const KeptRect& kept) {
  std::vector<WorkArea> areas;
  ::EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return BringOnScreen(kept, areas);
}
