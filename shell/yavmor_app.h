// The application object: owns the shared records for the whole run, builds the
// frame and decides the order of shut-down.
#pragma once
#include <windows.h>

#include "shell/newsdi_frame.h"
#include "winkit/application.h"

class TApxPreviewWin;
class TCommandEnabler;
class TDecoratedFrame;
class TPrinter;

class TYavmorApp : public TApplication {
 public:
  // makeClient makes the main window when the frame is built.
  explicit TYavmorApp(TClientMaker makeClient);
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

  // Printing the main window: print (24337), printer set-up (24338), print
  // preview (24340), their common enabler, and the change of the default printer.
  void CmPrint();
  void CmPrintSetup();
  void CmPrintPreview();
  void CePrint(TCommandEnabler& ce);
  LRESULT EvWinIniChange(WPARAM, LPARAM section);

  // Made on first use by the printing commands; replaced when the default printer changes.
  TPrinter* Printer = nullptr;
  // 1 or more while a print or a preview runs (a print from the preview makes it 2).
  int PrintCount = 0;
  // The preview frame while it is shown.
  TApxPreviewWin* PreviewWindow = nullptr;

  DECLARE_RESPONSE_TABLE(TYavmorApp);

 private:
  void LoadScreenFont();
  void ReadBarSettings();
  void PlaceFrame();
  void MakePrinter();
  // Replaces the printer by the system's default one, or, while a print or a
  // preview uses it, once they have ended.
  void RenewPrinter();
  bool PrinterChanged = false;
  TClientMaker MakeClient;
};

// The frame's caption and the name the second start looks for.
constexpr const char* kAppName = "Yavmor";
