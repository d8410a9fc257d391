// The selection painter: during a drag it redraws only the lines whose highlighting
// changed since the last step.
#pragma once
#include <cstdint>
#include <functional>

struct SheetSelection;
struct ViewCounters;

class ClipDraw2 {
 public:
  ClipDraw2() = default;
  virtual ~ClipDraw2() = default;

  // Redraws, through drawLine, the visible lines between the previous end and the
  // new one (all visible lines when the end crossed the anchor).
  void DrawSelection(SheetSelection& sel, const ViewCounters& view, int32_t lastLine,
                     const std::function<void(int32_t line)>& drawLine);

  uint8_t Direction = 0;  // 1 while the end lies after the anchor, 2 before it
};
