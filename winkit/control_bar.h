// A dockable control bar: a row of gadgets in a child window of a decorated
// frame, docked by the frame's harbor. Its buttons send their commands to the
// bar's own table first, then to the frame.
#pragma once
#include <memory>
#include <vector>

#include "winkit/gadget.h"
#include "winkit/window.h"

class TFrameWindow;

class TDockableControlBar : public TWindow, public TGadgetHost {
 public:
  // fontPoints: the size of the gadgets' font; caption: the bar's name.
  TDockableControlBar(TWindow* parent, int fontPoints, const char* caption);
  ~TDockableControlBar() override;

  // Appends a gadget; the bar owns it.
  void Insert(TGadget* gadget);
  // The first gadget with the id, or nullptr.
  TGadget* GadgetWithId(int id) const;
  const std::vector<std::unique_ptr<TGadget>>& Gadgets() const { return Items; }
  // The height the bar needs for its gadgets.
  int DesiredHeight() const;
  // Lets the frame's command enablers enable or grey the bar's command buttons.
  void EnableCommands(TFrameWindow& frame);

  void GadgetChanged(TGadget& gadget) override;
  HWND CommandWindow() const override { return Handle; }

 protected:
  void SetupWindow() override;
  LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override;

 private:
  void LayoutGadgets();
  // Lets up the exclusive buttons in the same run of exclusive buttons as down.
  void ReleaseNeighbours(const TGadget& down);
  void Paint();
  TGadget* GadgetAt(POINT p) const;
  HFONT Font = nullptr;
  std::vector<std::unique_ptr<TGadget>> Items;
  TGadget* Captured = nullptr;
};
