// A window that places its child windows by rules relative to its own client
// area and to each other, again at every change of its size.
#pragma once
#include <windows.h>

#include <vector>

#include "winkit/window.h"

// Where a child goes. Its left and top edges are measured from the parent's
// client area, or follow an earlier child (Sibling); its size either fills the
// parent towards one edge, keeping the other side as a per cent of it, or is
// the sibling's.
struct TLayoutMetrics {
  enum TSize {
    FillHeight,     // bottom Margin above the parent's bottom; width Percent of the height
    FillWidth,      // right edge Margin left of the parent's right, the width shared with
                    // Across - 1 children of its size Gap apart; height Percent of the width
    SameAsSibling,  // the sibling's width and height
  };
  TWindow* Sibling = nullptr;  // with a sibling: left = its right + X, top = its top
  int X = 0;                   // without one: left = X, top = Y
  int Y = 0;
  TSize Size = FillHeight;
  int Margin = 0;
  int Percent = 100;
  int Across = 1;  // FillWidth: this child and the ones beside it
  int Gap = 0;
};

class TLayoutWindow : public TWindow {
 public:
  explicit TLayoutWindow(TWindow* parent);

  // Places child by metrics from now on (replacing earlier metrics).
  void SetChildLayoutMetrics(TWindow& child, const TLayoutMetrics& metrics);
  // Stops placing child; false when it had no metrics.
  bool RemoveChildLayoutMetrics(TWindow& child);
  // Places every child with metrics in the current client area.
  void Layout();
  // The colour that fills the area between the children.
  void SetBkgndColor(COLORREF color) { Background = color; }

 protected:
  LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override;

 private:
  struct TPlaced {
    TWindow* Child;
    TLayoutMetrics Metrics;
    RECT Bounds;
  };
  const TPlaced* PlacedOf(const TWindow* child) const;
  std::vector<TPlaced> Placed;
  COLORREF Background;
};
