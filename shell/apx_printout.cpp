/*
 * Prints a window by giving it the size of a page for a moment and letting it paint itself into
 * the printer's context. BeginPrinting counts the pages and stores the limits in the printer's
 * setup, HasPage checks against them, and PrintPage draws one page. BeginPage and EndPage bracket
 * both the count and each drawing: the first saves the window's size and the context's mapping in
 * members, the second puts them back. The calls must therefore come in pairs and never nest.
 */
#include "shell/apx_printout.h"

#include <cstring>

#include "shell/settings_record.h"
#include "winkit/gdi.h"
#include "winkit/printer.h"
#include "winkit/window.h"

namespace {

// The line height of a font in the context: its height plus external leading.
int LineHeight(HDC dc, HFONT font) {
  HGDIOBJ old = ::SelectObject(dc, font);
  TEXTMETRICA tm;
  bool ok = ::GetTextMetricsA(dc, &tm) != 0;
  ::SelectObject(dc, old);
  int height = ok ? tm.tmHeight + tm.tmExternalLeading : 0;
  // The result is a divisor in BeginPrinting, so a failed or empty measurement gives 10 and not 0.
  return height > 0 ? height : 10;
}

}  // namespace

TApxPrintout::TApxPrintout(TPrinter* printer, const char* title, TWindow* window, bool scale, int mapMode)
    : TPrintout(title), Printer(printer), Window(window), Scale(scale), MapMode(mapMode) {}

TApxPrintout::~TApxPrintout() = default;

void TApxPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
  TPrintout::GetDialogInfo(minPage, maxPage, selFromPage, selToPage);
  if (TheSettings && TheSettings->Previewing == 1) {
    minPage = 1;
    selFromPage = 0;
  }
}

void TApxPrintout::BeginPrinting() {
  RECT client;
  // The lines are counted with the window at page size, so that the count fits what PrintPage will
  // draw.
  BeginPage(client);

  HDC dc = DC->GetHandle();
  HFONT font = reinterpret_cast<HFONT>(Window->SendMessage(WM_GETFONT));
  HFONT system = nullptr;
  // A window that uses the system font answers WM_GETFONT with null; a font made here then takes
  // its place for measuring.
  if (!font) {
    LOGFONTA lf{};
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "System");
    font = system = ::CreateFontIndirectA(&lf);
  }
  int lines = ::MulDiv(client.bottom - client.top, 1, LineHeight(dc, font));
  // Only the font made above is deleted; one returned by the window still belongs to it.
  if (system) ::DeleteObject(system);
  // A page too small for one line still counts as one, so the division below holds.
  if (lines < 1) lines = 1;

  // The window answers with its number of lines in ptMaxSize.y, not with pixels. With 120 lines
  // and 50 to a page, 120 / 50 + 1 gives 3 pages.
  MINMAXINFO info{};
  info.ptMaxSize.x = info.ptMaxTrackSize.x = ::GetSystemMetrics(SM_CXMAXTRACK);
  info.ptMaxSize.y = info.ptMaxTrackSize.y = ::GetSystemMetrics(SM_CYMAXTRACK);
  Window->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  PRINTDLGA& data = Printer->GetSetup();
  data.nMinPage = 1;
  data.nMaxPage = static_cast<WORD>(info.ptMaxSize.y / lines + 1);

  EndPage();
  TPrintout::BeginPrinting();
}

void TApxPrintout::BeginPage(RECT& client) {
  HDC dc = DC->GetHandle();
  HWND window = Window->GetHandle();
  int screenX, screenY;
  {
    TScreenDC screen;
    screenX = ::GetDeviceCaps(screen.GetHandle(), LOGPIXELSX);
    screenY = ::GetDeviceCaps(screen.GetHandle(), LOGPIXELSY);
  }
  int printerX = ::GetDeviceCaps(dc, LOGPIXELSX);
  int printerY = ::GetDeviceCaps(dc, LOGPIXELSY);

  ::GetClientRect(window, &client);
  ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  ::GetWindowRect(window, &OldWindowRect);
  // Borders and scroll bar are added back when resizing, so that the client area, not the whole
  // window, gets the page's size.
  int extraWidth = (OldWindowRect.right - OldWindowRect.left) - (client.right - client.left);
  int extraHeight = (OldWindowRect.bottom - OldWindowRect.top) - (client.bottom - client.top);

  // Without scaling, client keeps the window's present size and the resize below changes nothing.
  if (Scale) {
    ::GetClientRect(window, &client);
    // The mapping mode is set before the extents, because GDI ignores extents in its fixed modes
    // such as MM_TEXT.
    OldMapMode = ::SetMapMode(dc, MapMode);
    ::SetViewportExtEx(dc, PageSize.cx, PageSize.cy, &OldViewportExt);
    // A context that reports no resolution is taken as the screen's.
    client.right = printerX > 0 ? ::MulDiv(PageSize.cx, screenX, printerX) : PageSize.cx;
    // The page is measured in screen pixels of the same physical length: 6000 dots at 600 per inch
    // on a 96 per inch screen become 960.
    client.bottom = printerY > 0 ? ::MulDiv(PageSize.cy, screenY, printerY) : PageSize.cy;
    ::SetWindowExtEx(dc, client.right, client.bottom, &OldWindowExt);
  }

  // The resize stays invisible until EndPage turns drawing on again.
  Window->SendMessage(WM_SETREDRAW, FALSE);
  ::SetWindowPos(window, nullptr, 0, 0, client.right - client.left + extraWidth,
                 client.bottom - client.top + extraHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void TApxPrintout::EndPage() {
  ::SetWindowPos(Window->GetHandle(), nullptr, 0, 0, OldWindowRect.right - OldWindowRect.left,
                 OldWindowRect.bottom - OldWindowRect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
  Window->SendMessage(WM_SETREDRAW, TRUE);
  // Mirrors BeginPage: the mapping was changed only when scaling, so only then are there saved
  // values to put back.
  if (Scale) {
    HDC dc = DC->GetHandle();
    ::SetWindowExtEx(dc, OldWindowExt.cx, OldWindowExt.cy, nullptr);
    ::SetViewportExtEx(dc, OldViewportExt.cx, OldViewportExt.cy, nullptr);
    ::SetMapMode(dc, OldMapMode);
  }
}

bool TApxPrintout::HasPage(int page) {
  const PRINTDLGA& data = Printer->GetSetup();
  return data.nMinPage <= page && page <= data.nMaxPage;
}

void TApxPrintout::PrintPage(int page, RECT& rect) {
  RECT client;
  BeginPage(client);
  HDC dc = DC->GetHandle();
  // The rectangle arrives in device units and is painted in the units of BeginPage's mapping. It
  // is converted back below while that mapping still holds, so the caller gets device units again.
  if (Scale) ::DPtoLP(dc, reinterpret_cast<POINT*>(&rect), 2);

  // The page is drawn in the system font, which a printer's context starts with on
  // Windows; Wine's PostScript driver starts with a large font without Japanese
  // characters instead. With the mapping above its height is in screen pixels, so
  // the page's text has the size it has on the screen.
  LOGFONTA lf{};
  ::GetObjectA(::GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lf.lfWidth = 0;
  lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  lf.lfFaceName[0] = 0;
  TFont japanese(lf);
  DC->SelectObject(japanese);

  // Paint learns which page to draw from nFromPage and nToPage in the shared setup. Both are set
  // to this page for the call and then restored, as they hold the range chosen for the whole job.
  PRINTDLGA& data = Printer->GetSetup();
  WORD fromPage = data.nFromPage, toPage = data.nToPage;
  data.nFromPage = data.nToPage = static_cast<WORD>(page);
  Window->Paint(*DC, false, rect);
  data.nFromPage = fromPage;
  data.nToPage = toPage;

  // The font is taken out of the context before its TFont goes out of scope, since GDI does not
  // delete a font that is still selected.
  DC->RestoreObjects();
  if (Scale) ::LPtoDP(dc, reinterpret_cast<POINT*>(&rect), 2);
  EndPage();
}
