// The printout of the main window: for each page it sizes the window to the page
// (in screen pixels, mapped onto the printer's with MM_ANISOTROPIC) and lets the
// window's Paint draw the page whose number is the printer data's from-page.
#pragma once
#include <windows.h>

#include "winkit/printout.h"

class TPrinter;
class TWindow;

class TApxPrintout : public TPrintout {
 public:
  TApxPrintout(TPrinter* printer, const char* title, TWindow* window, bool scale, int mapMode);
  ~TApxPrintout() override;

  void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
  void BeginPrinting() override;
  bool HasPage(int page) override;
  void PrintPage(int page, RECT& rect) override;

  // Sizes the window to the page; client gets the page's client rectangle.
  void BeginPage(RECT& client);
  // Gives the window its size back and the context its mapping.
  void EndPage();

 private:
  TPrinter* Printer;
  TWindow* Window;
  bool Scale;
  int MapMode;
  RECT OldWindowRect{};
  int OldMapMode = 0;
  SIZE OldWindowExt{};
  SIZE OldViewportExt{};
};
