/*
 * Shows the main window's printout as one or two page images and steps through them. The
 * constructor makes the printer context, the printout and the tool bar; SetupWindow adds the first
 * page once the layout window exists, and the two-page command adds or the one-page command
 * removes the second. FromPage and ToPage hold what is shown, and ShowPages copies them to the
 * images and the page text, so each command changes them first and calls it last. The page limits
 * live in the printer's setup, which the printout also writes.
 */
#include "shell/apx_preview_win.h"

#include <algorithm>
#include <cstdio>

#include "resources/yavmor_ids.h"
#include "shell/apx_printout.h"
#include "winkit/application.h"
#include "winkit/command_enabler.h"
#include "winkit/control_bar.h"
#include "winkit/harbor.h"
#include "winkit/layout_window.h"
#include "winkit/preview_page.h"
#include "winkit/print_dc.h"
#include "winkit/printer.h"
#include "winkit/text_gadget.h"

namespace {

constexpr int kPageEdge = 15;   // space between the layout window's edges and a page
constexpr int kPageGap = 30;    // space between two pages
constexpr int kCaptionSize = 256;

}  // namespace

DEFINE_RESPONSE_TABLE1(TApxPreviewWin, TDecoratedFrame)
  EV_COMMAND(CM_PREVIEW_PREVIOUS, CmPrevious),
  EV_COMMAND_ENABLE(CM_PREVIEW_PREVIOUS, CePrevious),
  EV_COMMAND(CM_PREVIEW_NEXT, CmNext),
  EV_COMMAND_ENABLE(CM_PREVIEW_NEXT, CeNext),
  EV_COMMAND(CM_PREVIEW_ONEUP, CmOneUp),
  EV_COMMAND(CM_PREVIEW_TWOUP, CmTwoUp),
  EV_COMMAND_ENABLE(CM_PREVIEW_TWOUP, CeTwoUp),
  EV_COMMAND(CM_PREVIEW_DONE, CmDone),
  EV_MESSAGE(WM_CLOSE, EvClose),
END_RESPONSE_TABLE;

TApxPreviewWin::TApxPreviewWin(TWindow* parent, TPrinter* printer, TWindow* window, const char* title,
                               TLayoutWindow* client)
    : TDecoratedFrame(title, client, false, parent),
      Printer(printer),
      LayoutWindow(client) {
  // Created hidden, so the caption, icons and first page can be set up before the frame appears.
  Attr.Style &= ~WS_VISIBLE;
  client->SetBkgndColor(::GetSysColor(COLOR_APPWORKSPACE));
  PrnDC = std::make_unique<TPrintDC>(printer->CreateDC());
  // The printer's page size gives the page images their proportions and decides in CeTwoUp whether
  // two pages are offered.
  PrintExtent = PrnDC->PageSize();
  Printout = std::make_unique<TApxPrintout>(printer, "印刷ﾌﾟﾚﾋﾞｭｰ", window, true, MM_ANISOTROPIC);

  ToolBar = new TDockableControlBar(this, 9, "");
  ToolBar->Insert(new TButtonGadget(CM_PREVIEW_PREVIOUS, CM_PREVIEW_PREVIOUS));
  ToolBar->Insert(new TButtonGadget(CM_PREVIEW_NEXT, CM_PREVIEW_NEXT));
  ToolBar->Insert(new TSeparatorGadget(6));
  // The one-page button starts pressed, to match the missing Page2.
  ToolBar->Insert(new TButtonGadget(CM_PREVIEW_ONEUP, CM_PREVIEW_ONEUP, TButtonGadget::Exclusive, true));
  ToolBar->Insert(new TButtonGadget(CM_PREVIEW_TWOUP, CM_PREVIEW_TWOUP, TButtonGadget::Exclusive));
  ToolBar->Insert(new TSeparatorGadget(12));
  ToolBar->Insert(new TTextGadget(IDG_PREVIEW_PAGE, true, TTextGadget::Left, 10, "ﾍﾟｰｼﾞ 1"));
  ToolBar->Insert(new TSeparatorGadget(20));
  ToolBar->Insert(new TButtonGadget(CM_PRINT, CM_PRINT));
  ToolBar->Insert(new TSeparatorGadget(20));
  ToolBar->Insert(new TButtonGadget(CM_PREVIEW_DONE, CM_PREVIEW_DONE));
  auto* harbor = new THarbor(*this);
  harbor->Insert(ToolBar, THarbor::Top);
  SetHarbor(harbor);
}

TApxPreviewWin::~TApxPreviewWin() {
  // The pages hold references to Printout and PrnDC, so they are deleted here, before the members
  // are destroyed after this body.
  Destroy();
  delete Page1;
  delete Page2;
}

void TApxPreviewWin::SetupWindow() {
  TDecoratedFrame::SetupWindow();
  char caption[kCaptionSize] = "";
  if (App && App->GetMainWindow()) ::GetWindowTextA(App->GetMainWindow()->GetHandle(), caption, sizeof caption);
  ::SetWindowTextA(Handle, caption);
  SetIcon(IDI_YAVMOR);
  SetIconSm(IDI_YAVMOR);

  Page1 = new TPreviewPage(LayoutWindow, *Printout, *PrnDC, PrintExtent, 1);
  // The preview counts as one page until TApxPrintout::BeginPrinting stores the counted number in
  // this same setup.
  Printer->GetSetup().nMaxPage = 1;
  FromPage = ToPage = 1;

  // FirstPageMetrics measures the layout window's client area, so this has to wait until the base
  // SetupWindow has run.
  LayoutWindow->SetChildLayoutMetrics(*Page1, FirstPageMetrics(1));
  Page1->Create();
  LayoutWindow->Layout();
}

TLayoutMetrics TApxPreviewWin::FirstPageMetrics(int pages) const {
  // The pages reach down to the layout window's bottom edge when that many of
  // them, side by side, fit its width so; else they share its width. Either way
  // each keeps the page's proportions. (A page of no size counts as square.)
  int width = PrintExtent.cx > 0 ? PrintExtent.cx : 1;
  int height = PrintExtent.cy > 0 ? PrintExtent.cy : 1;
  RECT area;
  ::GetClientRect(LayoutWindow->GetHandle(), &area);
  TLayoutMetrics metrics;
  metrics.X = metrics.Y = kPageEdge;
  metrics.Margin = kPageEdge;
  // The width a page gets at full height, with 95 percent of its proportion. A page of 2100 by
  // 2970 gives 199500 / 2970 = 67 percent, so an area 630 high leaves 600 and a page 402 wide.
  const int byHeight = ::MulDiv(std::max(0L, area.bottom - 2 * kPageEdge), width * 95 / height, 100);
  // With those pages, two need 30 + 804 + 30 = 864. An area 1000 wide fills by height; one 800
  // wide goes to the other branch, where the height is 134 percent of the width.
  if (2 * kPageEdge + pages * byHeight + (pages - 1) * kPageGap <= area.right) {
    metrics.Size = TLayoutMetrics::FillHeight;
    metrics.Percent = width * 95 / height;
  } else {
    metrics.Size = TLayoutMetrics::FillWidth;
    metrics.Percent = height * 95 / width;
    metrics.Across = pages;
    metrics.Gap = kPageGap;
  }
  return metrics;
}

int TApxPreviewWin::MinPage() const { return Printer->GetSetup().nMinPage; }

int TApxPreviewWin::MaxPage() const { return Printer->GetSetup().nMaxPage; }

void TApxPreviewWin::ShowPages() {
  if (Page1) Page1->SetPageNumber(FromPage);
  // Page number 0 leaves the second image empty, so the same page is not shown twice.
  if (Page2) Page2->SetPageNumber(ToPage == FromPage ? 0 : ToPage);
  char text[32];
  if (Page2 && ToPage != FromPage)
    std::snprintf(text, sizeof text, "ﾍﾟｰｼﾞ %d - %d", FromPage, ToPage);
  else
    std::snprintf(text, sizeof text, "ﾍﾟｰｼﾞ %d", FromPage);
  if (auto* gadget = dynamic_cast<TTextGadget*>(ToolBar->GadgetWithId(IDG_PREVIEW_PAGE))) gadget->SetText(text);
}

void TApxPreviewWin::CmPrevious() {
  // nMinPage may be 0, but page 1 remains the lowest page shown.
  if (FromPage <= std::max(MinPage(), 1)) return;
  --FromPage;
  --ToPage;
  ShowPages();
}

void TApxPreviewWin::CePrevious(TCommandEnabler& ce) { ce.Enable(FromPage != 1); }

void TApxPreviewWin::CmNext() {
  // The last page shown is what counts: with two pages up, 2 - 3 of 3 cannot move on. Both numbers
  // move together, which keeps the pair adjacent.
  if (ToPage >= MaxPage()) return;
  ++FromPage;
  ++ToPage;
  ShowPages();
}

void TApxPreviewWin::CeNext(TCommandEnabler& ce) { ce.Enable(ToPage != MaxPage()); }

void TApxPreviewWin::CmOneUp() {
  if (Page2) {
    // The layout window must forget the page before it is deleted, or the next Layout would use a
    // dead child. Page1 then gets metrics for the full room again.
    LayoutWindow->RemoveChildLayoutMetrics(*Page2);
    delete Page2;
    Page2 = nullptr;
    LayoutWindow->SetChildLayoutMetrics(*Page1, FirstPageMetrics(1));
    LayoutWindow->Layout();
    ToPage = FromPage;
  }
  ShowPages();
}

void TApxPreviewWin::CmTwoUp() {
  if (!Page2) {
    // Both pages are shown whole: the first may have to make room for the second.
    LayoutWindow->SetChildLayoutMetrics(*Page1, FirstPageMetrics(2));
    // Made with page number 0; ShowPages gives it its real number once ToPage is known.
    Page2 = new TPreviewPage(LayoutWindow, *Printout, *PrnDC, PrintExtent, 0);
    TLayoutMetrics metrics;
    // The second page takes its place and size from Page1, so only Page1's metrics have to be
    // worked out for the area.
    metrics.Sibling = Page1;
    metrics.X = kPageGap;
    metrics.Size = TLayoutMetrics::SameAsSibling;
    LayoutWindow->SetChildLayoutMetrics(*Page2, metrics);
    Page2->Create();
    LayoutWindow->Layout();
  }
  int max = MaxPage();
  // From page 2 of 5 the pair is 2 - 3. From page 3 of 3 it becomes 2 - 3, and with a single page
  // ToPage stays equal to FromPage.
  if (FromPage != max) {
    ToPage = FromPage + 1;
  } else if (FromPage > 1) {
    // On the last page the pair ends with it.
    FromPage = max - 1;
    ToPage = max;
  }
  // A document of one page shows an empty second page.
  ShowPages();
}

// Two pages side by side are offered only for upright or square paper.
void TApxPreviewWin::CeTwoUp(TCommandEnabler& ce) { ce.Enable(PrintExtent.cx <= PrintExtent.cy); }

void TApxPreviewWin::CmDone() {
  // Drawing in the main window is switched off before the modal loop ends, so it does not repaint
  // while the preview goes away.
  if (App && App->GetMainWindow()) App->GetMainWindow()->SendMessage(WM_SETREDRAW, FALSE);
  if (App) App->EndModal(IDCANCEL);
}

LRESULT TApxPreviewWin::EvClose(WPARAM, LPARAM) {
  // Closing the frame only ends the modal loop, as the close button does; the message is not
  // passed on, so the window is not destroyed here.
  CmDone();
  return 0;
}
