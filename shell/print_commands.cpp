// The application's printing commands: print, printer set-up, print preview, and
// the printer object that follows the system's default printer.
#include <cstring>
#include <string>

#include "shell/apx_printout.h"
#include "shell/settings_record.h"
#include "shell/yavmor_app.h"
#include "winkit/command_enabler.h"
#include "winkit/frame_window.h"
#include "winkit/printer.h"

namespace {

constexpr int kCaptionSize = 260;

}  // namespace

void TYavmorApp::MakePrinter() {
  if (!Printer) Printer = new TPrinter();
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
  TApxPrintout printout(Printer, title, frame->GetClientWindow(), true, MM_ANISOTROPIC);
  ++PrintCount;
  Printer->Print(::GetActiveWindow(), printout, true);
  --PrintCount;
}

void TYavmorApp::CmPrintSetup() {
  MakePrinter();
  TFrameWindow* frame = GetMainWindow();
  if (Printer->GetError() == 0) Printer->Setup(frame ? frame->GetHandle() : nullptr);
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
  delete Printer;
  Printer = new TPrinter();
  return 0;
}
