// One page of a printout shown on the screen: the printout draws the page into an
// enhanced metafile made with the printer's context as reference, and the picture
// is played scaled into the window. Page 0 shows an empty page.
#pragma once
#include <windows.h>

#include "winkit/window.h"

class TPrintout;
class TPrintDC;

class TPreviewPage : public TWindow {
 public:
  // printerPageSize: the printer's page in device pixels (HORZRES x VERTRES).
  TPreviewPage(TWindow* parent, TPrintout& printout, TPrintDC& printDC, SIZE printerPageSize, int pageNum);

  int GetPageNumber() const { return PageNum; }
  // Shows another page.
  void SetPageNumber(int pageNum);

 protected:
  LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override;

 private:
  // The page as the printer would print it, or nullptr.
  HENHMETAFILE Render();
  void PaintPage(HDC dc);

  TPrintout& Printout;
  TPrintDC& PrintDC;
  SIZE PrinterPageSize;
  int PageNum;
};
