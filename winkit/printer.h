// The printer: the system's default printer with its set-up (the print dialog's
// data: device mode, device names, page numbers), the set-up dialog, and the print
// job that runs a printout page by page.
#pragma once
#include <windows.h>

#include <commdlg.h>

#include <string>

class TPrintout;

class TPrinter {
 public:
  // The default printer of the system ("device" of the "windows" profile section);
  // without one the set-up data reports PDERR_NODEFAULTPRN.
  TPrinter();
  virtual ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // The print dialog's data; its page numbers are shared with the printout.
  PRINTDLGA& GetSetup() { return Data; }
  // 0 while the printer can be used, else the common dialog error code.
  DWORD GetError() const { return Error; }
  const std::string& GetDevice() const { return Device; }
  const std::string& GetDriver() const { return Driver; }
  const std::string& GetPort() const { return Port; }

  // The printer set-up dialog (printer, paper, orientation).
  virtual void Setup(HWND owner);
  // Prints the printout, with the print dialog first when prompt. False when the
  // user cancelled or the job failed (the failure is reported to the user).
  virtual bool Print(HWND owner, TPrintout& printout, bool prompt);
  // A device context of the printer as set up, or nullptr; the caller deletes it.
  HDC CreateDC() const;

 private:
  void ReadDefaultPrinter();
  // Takes the device mode and names a dialog returned, freeing the old ones.
  void TakeDialogResult(const PRINTDLGA& pd);
  void NamesFromDevNames();
  bool RunJob(HDC dc, TPrintout& printout, int fromPage, int toPage);

  PRINTDLGA Data{};
  DWORD Error = 0;
  std::string Device, Driver, Port;
};
