#include "winkit/printer.h"

#include <climits>
#include <cstring>

#include "winkit/late_function.h"
#include "winkit/print_dc.h"
#include "winkit/printout.h"
#include "winkit/seam.h"

namespace {

// Keeps the program answering while the spooler works.
BOOL CALLBACK PumpWhilePrinting(HDC, int) {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      return FALSE;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  return TRUE;
}

// The next comma-separated field of text from at, moving at past it.
std::string NextField(const std::string& text, size_t& at) {
  if (at > text.size()) return "";
  size_t comma = text.find(',', at);
  if (comma == std::string::npos) comma = text.size();
  std::string field = text.substr(at, comma - at);
  at = comma + 1;
  return field;
}

HGLOBAL MakeDevNames(const std::string& driver, const std::string& device, const std::string& port) {
  size_t size = sizeof(DEVNAMES) + driver.size() + device.size() + port.size() + 3;
  HGLOBAL handle = ::GlobalAlloc(GHND, size);
  if (!handle) return nullptr;
  auto* names = static_cast<DEVNAMES*>(::GlobalLock(handle));
  char* base = reinterpret_cast<char*>(names);
  WORD at = sizeof(DEVNAMES);
  names->wDriverOffset = at;
  std::memcpy(base + at, driver.c_str(), driver.size() + 1);
  at += static_cast<WORD>(driver.size() + 1);
  names->wDeviceOffset = at;
  std::memcpy(base + at, device.c_str(), device.size() + 1);
  at += static_cast<WORD>(device.size() + 1);
  names->wOutputOffset = at;
  std::memcpy(base + at, port.c_str(), port.size() + 1);
  names->wDefault = DN_DEFAULTPRN;
  ::GlobalUnlock(handle);
  return handle;
}

HGLOBAL MakeDevMode(const std::string& device) {
  HANDLE printer = nullptr;
  if (!late::OpenPrinterA(const_cast<char*>(device.c_str()), &printer, nullptr)) return nullptr;
  HGLOBAL handle = nullptr;
  LONG size = late::DocumentPropertiesA(nullptr, printer, const_cast<char*>(device.c_str()), nullptr, nullptr, 0);
  if (size > 0 && (handle = ::GlobalAlloc(GHND, size)) != nullptr) {
    auto* mode = static_cast<DEVMODEA*>(::GlobalLock(handle));
    LONG got = late::DocumentPropertiesA(nullptr, printer, const_cast<char*>(device.c_str()), mode, nullptr, DM_OUT_BUFFER);
    ::GlobalUnlock(handle);
    if (got != IDOK) {
      ::GlobalFree(handle);
      handle = nullptr;
    }
  }
  late::ClosePrinter(printer);
  return handle;
}

}  // namespace

TPrinter::TPrinter() {
  Data.lStructSize = sizeof Data;
  ReadDefaultPrinter();
}

TPrinter::~TPrinter() {
  if (Data.hDevMode) ::GlobalFree(Data.hDevMode);
  if (Data.hDevNames) ::GlobalFree(Data.hDevNames);
}

void TPrinter::ReadDefaultPrinter() {
  char profile[256] = "";
  ::GetProfileStringA("windows", "device", "", profile, sizeof profile);
  std::string text = profile;
  size_t at = 0;
  Device = NextField(text, at);
  Driver = NextField(text, at);
  Port = NextField(text, at);
  if (Device.empty()) {
    Error = PDERR_NODEFAULTPRN;
    return;
  }
  Data.hDevMode = MakeDevMode(Device);
  Data.hDevNames = MakeDevNames(Driver, Device, Port);
  if (!Data.hDevMode || !Data.hDevNames) Error = PDERR_PRINTERNOTFOUND;
}

void TPrinter::NamesFromDevNames() {
  if (!Data.hDevNames) return;
  auto* names = static_cast<const DEVNAMES*>(::GlobalLock(Data.hDevNames));
  if (!names) return;
  const char* base = reinterpret_cast<const char*>(names);
  Driver = base + names->wDriverOffset;
  Device = base + names->wDeviceOffset;
  Port = base + names->wOutputOffset;
  ::GlobalUnlock(Data.hDevNames);
}

void TPrinter::TakeDialogResult(const PRINTDLGA& pd) {
  // The dialog frees the handles it replaces.
  Data.hDevMode = pd.hDevMode;
  Data.hDevNames = pd.hDevNames;
  NamesFromDevNames();
  Error = 0;
}

void TPrinter::Setup(HWND owner) {
  PRINTDLGA pd = Data;
  pd.hwndOwner = owner;
  pd.hDC = nullptr;
  pd.Flags = PD_PRINTSETUP;
  if (late::PrintDlgA(&pd))
    TakeDialogResult(pd);
  else if (DWORD e = late::CommDlgExtendedError())
    Error = e;
}

HDC TPrinter::CreateDC() const {
  if (Error || !Data.hDevMode) return nullptr;
  auto* mode = static_cast<const DEVMODEA*>(::GlobalLock(Data.hDevMode));
  // The spooler finds the printer's own driver by the device name.
  HDC dc = ::CreateDCA("WINSPOOL", Device.c_str(), nullptr, mode);
  ::GlobalUnlock(Data.hDevMode);
  return dc;
}

bool TPrinter::Print(HWND owner, TPrintout& printout, bool prompt) {
  int minPage, maxPage, fromPage, toPage;
  printout.GetDialogInfo(minPage, maxPage, fromPage, toPage);
  Data.nMinPage = static_cast<WORD>(minPage);
  Data.nMaxPage = static_cast<WORD>(maxPage);
  Data.nFromPage = static_cast<WORD>(fromPage);
  Data.nToPage = static_cast<WORD>(toPage);

  HDC dc = nullptr;
  int first = 1, last = INT_MAX;  // all pages the printout has
  if (prompt) {
    PRINTDLGA pd = Data;
    pd.hwndOwner = owner;
    pd.hDC = nullptr;
    pd.Flags = PD_RETURNDC | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE | (maxPage == 0 ? PD_NOPAGENUMS : 0);
    if (!late::PrintDlgA(&pd)) {
      if (DWORD e = late::CommDlgExtendedError()) Error = e;
      return false;
    }
    TakeDialogResult(pd);
    dc = pd.hDC;
    if (pd.Flags & PD_PAGENUMS) {
      first = pd.nFromPage;
      last = pd.nToPage;
    }
  } else {
    dc = CreateDC();
  }
  bool printed = dc && RunJob(dc, printout, first, last);
  if (!printed) Seam().MessageBox(owner, "印刷できませんでした。", "印刷", MB_OK | MB_ICONEXCLAMATION);
  return printed;
}

bool TPrinter::RunJob(HDC dc, TPrintout& printout, int fromPage, int toPage) {
  TPrintDC pdc(dc);
  SIZE size = pdc.PageSize();
  printout.SetPrintParams(&pdc, size);
  printout.BeginPrinting();
  ::SetAbortProc(dc, PumpWhilePrinting);
  DOCINFOA doc{};
  doc.cbSize = sizeof doc;
  doc.lpszDocName = printout.GetTitle().c_str();
  bool ok = ::StartDocA(dc, &doc) > 0;
  if (ok) {
    printout.BeginDocument(fromPage, toPage);
    for (int page = fromPage; ok && page <= toPage && printout.HasPage(page); ++page) {
      ok = ::StartPage(dc) > 0;
      if (!ok) break;
      RECT rect{0, 0, size.cx, size.cy};
      printout.PrintPage(page, rect);
      ok = ::EndPage(dc) > 0;
    }
    printout.EndDocument();
    if (ok)
      ok = ::EndDoc(dc) > 0;
    else
      ::AbortDoc(dc);
  }
  printout.EndPrinting();
  printout.SetPrintParams(nullptr, {0, 0});
  return ok;
}
