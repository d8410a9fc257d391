// The print preview: a frame with a tool bar (previous and next page, one or two
// pages, the page numbers, print, close) over a layout window that holds one or
// two page images of the main window's printout.
#pragma once
#include <windows.h>

#include <memory>

#include "winkit/decorated_frame.h"
#include "winkit/layout_window.h"

class TApxPrintout;
class TCommandEnabler;
class TDockableControlBar;
class TPreviewPage;
class TPrintDC;
class TPrinter;

class TApxPreviewWin : public TDecoratedFrame {
 public:
  // parent: the main frame, which owns the preview; window: the window to preview;
  // client: the layout window for the pages (the preview owns it).
  TApxPreviewWin(TWindow* parent, TPrinter* printer, TWindow* window, const char* title, TLayoutWindow* client);
  ~TApxPreviewWin() override;

  void SetupWindow() override;

  // The page images (the second only in two-page mode) and the tool bar.
  TPreviewPage* GetPage1() const { return Page1; }
  TPreviewPage* GetPage2() const { return Page2; }
  TDockableControlBar* GetToolBar() const { return ToolBar; }
  TLayoutWindow* GetLayoutWindow() const { return LayoutWindow; }

  void CmPrevious();
  void CePrevious(TCommandEnabler& ce);
  void CmNext();
  void CeNext(TCommandEnabler& ce);
  void CmOneUp();
  void CmTwoUp();
  void CeTwoUp(TCommandEnabler& ce);
  void CmDone();
  LRESULT EvClose(WPARAM, LPARAM);

  DECLARE_RESPONSE_TABLE(TApxPreviewWin);

 private:
  int MaxPage() const;
  int MinPage() const;
  void ShowPages();
  // Where the first page image goes when pages (1 or 2) are shown side by side.
  TLayoutMetrics FirstPageMetrics(int pages) const;

  TPrinter* Printer;
  std::unique_ptr<TPrintDC> PrnDC;
  SIZE PrintExtent{};
  std::unique_ptr<TApxPrintout> Printout;
  TLayoutWindow* LayoutWindow;  // the client
  TPreviewPage* Page1 = nullptr;
  TPreviewPage* Page2 = nullptr;
  TDockableControlBar* ToolBar;
  // The first and the last page shown (the same in one-page mode).
  int FromPage = 1;
  int ToPage = 1;
};
