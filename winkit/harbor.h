// The harbor of a decorated frame: where its control bars dock, at the top
// below the menu or at the bottom above the status bar. A bar taken out is
// hidden and kept; inserted again it docks where it is told.
#pragma once
#include <windows.h>

#include <memory>
#include <vector>

class TDecoratedFrame;
class TDockableControlBar;

class THarbor {
 public:
  enum TLocation { Top, Bottom };
  explicit THarbor(TDecoratedFrame& frame);
  ~THarbor();

  // Docks the bar (the harbor owns it from its first insert) and shows it.
  void Insert(TDockableControlBar* bar, TLocation where);
  // Takes the bar out of the frame: hidden, kept for a later insert.
  void Remove(TDockableControlBar* bar);
  bool IsDocked(const TDockableControlBar* bar) const;

  // Creates the windows of the bars once the frame's window exists.
  void Create();
  // Places the docked bars in area and returns what is left for the client.
  RECT Layout(RECT area);
  // Lets the frame's enablers decide about the buttons of the docked bars.
  void IdleAction();

 private:
  struct TDock {
    TDockableControlBar* Bar;
    TLocation Where;
  };
  TDecoratedFrame& Frame;
  std::vector<std::unique_ptr<TDockableControlBar>> Bars;
  std::vector<TDock> Docked;
};
