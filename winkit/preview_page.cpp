#include "winkit/preview_page.h"

#include "winkit/print_dc.h"
#include "winkit/printout.h"

TPreviewPage::TPreviewPage(TWindow* parent, TPrintout& printout, TPrintDC& printDC, SIZE printerPageSize, int pageNum)
    : TWindow(parent), Printout(printout), PrintDC(printDC), PrinterPageSize(printerPageSize), PageNum(pageNum) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_BORDER;
  Attr.X = Attr.Y = 0;
  Attr.W = Attr.H = 1;
}

void TPreviewPage::SetPageNumber(int pageNum) {
  PageNum = pageNum;
  Invalidate();
}

HENHMETAFILE TPreviewPage::Render() {
  HDC reference = PrintDC.GetHandle();
  if (!reference || PrinterPageSize.cx <= 0 || PrinterPageSize.cy <= 0 || PageNum < 1) return nullptr;
  if (!Printout.HasPage(PageNum)) return nullptr;
  // The picture's frame is the whole page, in 0.01 mm.
  int pixelsX = ::GetDeviceCaps(reference, HORZRES), pixelsY = ::GetDeviceCaps(reference, VERTRES);
  if (pixelsX <= 0 || pixelsY <= 0) return nullptr;
  RECT frame{0, 0, ::MulDiv(PrinterPageSize.cx, ::GetDeviceCaps(reference, HORZSIZE) * 100, pixelsX),
             ::MulDiv(PrinterPageSize.cy, ::GetDeviceCaps(reference, VERTSIZE) * 100, pixelsY)};
  HDC meta = ::CreateEnhMetaFileA(reference, nullptr, &frame, nullptr);
  if (!meta) return nullptr;
  {
    TDC dc(meta);
    Printout.SetPrintParams(&dc, PrinterPageSize);
    Printout.BeginPrinting();
    Printout.BeginDocument(PageNum, PageNum);
    RECT page{0, 0, PrinterPageSize.cx, PrinterPageSize.cy};
    Printout.PrintPage(PageNum, page);
    Printout.EndDocument();
    Printout.EndPrinting();
    Printout.SetPrintParams(nullptr, {0, 0});
  }
  return ::CloseEnhMetaFile(meta);
}

void TPreviewPage::PaintPage(HDC dc) {
  RECT client;
  ::GetClientRect(Handle, &client);
  ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  if (HENHMETAFILE picture = Render()) {
    ::PlayEnhMetaFile(dc, picture, &client);
    ::DeleteEnhMetaFile(picture);
  }
}

LRESULT TPreviewPage::WindowProc(UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(Handle, &ps);
      PaintPage(dc);
      ::EndPaint(Handle, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    default:
      break;
  }
  return TWindow::WindowProc(msg, w, l);
}
