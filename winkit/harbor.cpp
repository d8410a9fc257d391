/*
 * Bars owns each bar from its first insert, while Docked lists those now in the frame, in docking
 * order; Layout takes their strips off the area in that order.
 */
#include "winkit/harbor.h"

#include <algorithm>

#include "winkit/control_bar.h"
#include "winkit/decorated_frame.h"

THarbor::THarbor(TDecoratedFrame& frame) : Frame(frame) {}

THarbor::~THarbor() = default;

void THarbor::Insert(TDockableControlBar* bar, TLocation where) {
  auto owned = std::find_if(Bars.begin(), Bars.end(), [bar](auto& b) { return b.get() == bar; });
  // A bar inserted again is already owned; a second unique_ptr would delete it twice.
  if (owned == Bars.end()) Bars.emplace_back(bar);
  // A bar that is still docked keeps its old place, and where is ignored.
  if (!IsDocked(bar)) Docked.push_back({bar, where});
  if (Frame.GetHandle()) {
    bar->Create();
    bar->Show(SW_SHOW);
    Frame.Relayout();
  }
}

void THarbor::Remove(TDockableControlBar* bar) {
  Docked.erase(std::remove_if(Docked.begin(), Docked.end(), [bar](const TDock& d) { return d.Bar == bar; }),
               Docked.end());
  bar->Show(SW_HIDE);
  Frame.Relayout();
}

bool THarbor::IsDocked(const TDockableControlBar* bar) const {
  return std::any_of(Docked.begin(), Docked.end(), [bar](const TDock& d) { return d.Bar == bar; });
}

void THarbor::Create() {
  for (const TDock& d : Docked) d.Bar->Create();
}

RECT THarbor::Layout(RECT area) {
  for (const TDock& d : Docked) {
    if (!d.Bar->GetHandle()) continue;
    int h = d.Bar->DesiredHeight();
    // Two top bars 30 high in an area starting at 0 go at 0 and 30, leaving the client from 60
    // down.
    int y = d.Where == Top ? area.top : area.bottom - h;
    ::MoveWindow(d.Bar->GetHandle(), area.left, y, area.right - area.left, h, TRUE);
    if (d.Where == Top)
      area.top += h;
    else
      area.bottom -= h;
  }
  return area;
}

void THarbor::IdleAction() {
  for (const TDock& d : Docked)
    if (d.Bar->IsWindowVisible()) d.Bar->EnableCommands(Frame);
}
