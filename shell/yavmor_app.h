// The application object: owns the shared records for the whole run, builds the
// frame and decides the order of shut-down.
#pragma once
#include <windows.h>

#include <commdlg.h>

#include "winkit/application.h"

class TDecoratedFrame;

class TYavmorApp : public TApplication {
 public:
  TYavmorApp();
  ~TYavmorApp() override;

  bool CanClose() override;
  void InitMainWindow() override;
  // The harbor with the tool bar and the function bar.
  void CreateDecorations(TDecoratedFrame& frame);

  // The exit command 24310 (menu, Alt+F4, the popup's "終了").
  void CmExit();
  // Posted by a second start of the program.
  LRESULT EvActivateInstance(WPARAM, LPARAM);
  // The tray icon's callback: a left click on a hidden program offers the tray menu.
  LRESULT EvTrayNotify(WPARAM, LPARAM mouseMessage);

  // Not 0 while pages are printed or previewed; the print dialog's data with the
  // page being drawn (from-page) and the page range, while there is a printer.
  int PrintCount = 0;
  PRINTDLGA* PrintDialogData = nullptr;

  DECLARE_RESPONSE_TABLE(TYavmorApp);

 private:
  void LoadScreenFont();
  void ReadBarSettings();
  void PlaceFrame();
};

// The frame's caption and the name the second start looks for.
constexpr const char* kAppName = "Yavmor";
