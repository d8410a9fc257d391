// The application's printing commands: print, printer set-up, print preview, and
// the printer object that follows the system's default printer.
#include <cstring>
#include <string>

#include "shell/apx_preview_win.h"
#include "shell/apx_printout.h"
#include "shell/settings_record.h"
#include "shell/yavmor_app.h"
#include "winkit/command_enabler.h"
#include "winkit/decorated_frame.h"
#include "winkit/layout_window.h"
#include "winkit/printer.h"

namespace {

constexpr int kCaptionSize = 260;
constexpr UINT kPlaceFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW;

// Moves and sizes window "to" like window "from", without activating or redrawing it.
void PlaceLike(HWND to, HWND from) {
  RECT r;
  ::GetWindowRect(from, &r);
  ::SetWindowPos(to, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, kPlaceFlags);
}

// Keeps the preview flag up for the preview command's whole run.
class TPreviewing {
 public:
  TPreviewing() { TheSettings->Previewing = 1; }
  ~TPreviewing() { TheSettings->Previewing = 0; }
  TPreviewing(const TPreviewing&) = delete;
  TPreviewing& operator=(const TPreviewing&) = delete;
};

}  // namespace

void TYavmorApp::MakePrinter() {
  if (!Printer) Printer = new TPrinter();
}

void TYavmorApp::RenewPrinter() {
  if (PrintCount != 0) {
    // The job or the preview still holds the printer.
    PrinterChanged = true;
    return;
  }
  PrinterChanged = false;
  delete Printer;
  Printer = new TPrinter();
}

void TYavmorApp::CePrint(TCommandEnabler& ce) {
  MakePrinter();
  ce.Enable(Printer->GetError() == 0);
}

void TYavmorApp::CmPrint() {
  MakePrinter();
  TFrameWindow* frame = GetMainWindow();
  // Without a usable printer the print dialog would only ask to install one.
  if (!frame || !frame->GetClientWindow() || Printer->GetError() != 0) return;
  char title[kCaptionSize] = "";
  ::GetWindowTextA(frame->GetHandle(), title, sizeof title);
  {
    TApxPrintout printout(Printer, title, frame->GetClientWindow(), true, MM_ANISOTROPIC);
    ++PrintCount;
    Printer->Print(::GetActiveWindow(), printout, true);
    --PrintCount;
  }
  if (PrinterChanged) RenewPrinter();
}

void TYavmorApp::CmPrintSetup() {
  MakePrinter();
  TFrameWindow* frame = GetMainWindow();
  if (Printer->GetError() == 0) Printer->Setup(frame ? frame->GetHandle() : nullptr);
}

void TYavmorApp::CmPrintPreview() {
  TPreviewing previewing;
  auto* frame = dynamic_cast<TDecoratedFrame*>(GetMainWindow());
  if (!frame || !frame->GetClientWindow()) return;
  MakePrinter();
  // A command that arrives while the enabler greys it (a key) finds no page to show.
  if (Printer->GetError() != 0) return;
  ++PrintCount;

  PreviewWindow =
      new TApxPreviewWin(frame, Printer, frame->GetClientWindow(), "Print Preview", new TLayoutWindow(nullptr));
  HWND frameHandle = frame->GetHandle();
  // Made at the frame's place, so that the pages are laid out for the size they get.
  RECT r;
  ::GetWindowRect(frameHandle, &r);
  PreviewWindow->Attr.X = r.left;
  PreviewWindow->Attr.Y = r.top;
  PreviewWindow->Attr.W = r.right - r.left;
  PreviewWindow->Attr.H = r.bottom - r.top;
  if (PreviewWindow->Create()) {
    HWND preview = PreviewWindow->GetHandle();
    PlaceLike(preview, frameHandle);
    PreviewWindow->Show(SW_SHOWNORMAL);
    frame->Show(SW_HIDE);
    BeginModal(PreviewWindow);
    // Where the user left the preview, the frame comes back.
    PlaceLike(frameHandle, preview);
    frame->Show(SW_SHOWNORMAL);
  }
  --PrintCount;
  frame->SendMessage(WM_SETREDRAW, TRUE);
  ::RedrawWindow(frameHandle, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);

  PreviewWindow->Destroy();
  delete PreviewWindow;
  PreviewWindow = nullptr;
  if (PrinterChanged) RenewPrinter();
}

LRESULT TYavmorApp::EvWinIniChange(WPARAM, LPARAM l) {
  // A change broadcast without a section name says nothing about the printer.
  const char* section = reinterpret_cast<const char*>(l);
  if (!section || std::strcmp(section, "windows") != 0 || !Printer) return 0;
  char profile[256] = "";
  ::GetProfileStringA("windows", "device", "", profile, sizeof profile);
  std::string text = profile;
  size_t first = text.find(',');
  size_t second = first == std::string::npos ? std::string::npos : text.find(',', first + 1);
  if (second != std::string::npos && Printer->GetError() == 0 &&
      text.substr(0, first) == Printer->GetDevice() &&
      text.substr(first + 1, second - first - 1) == Printer->GetDriver() &&
      text.substr(second + 1) == Printer->GetPort())
    return 0;
  RenewPrinter();
  return 0;
}
