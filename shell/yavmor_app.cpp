#include "shell/yavmor_app.h"

#include <cstdio>
#include <cstring>

#include "core/day_record.h"
#include "core/fixed_data.h"
#include "resources/yavmor_ids.h"
#include "shell/data_path.h"
#include "shell/install_yav97.h"
#include "shell/loaded_day.h"
#include "shell/mirnowllog.h"
#include "shell/newsdi_frame.h"
#include "shell/on_screen.h"
#include "shell/regist_work.h"
#include "shell/screen_font.h"
#include "shell/settings_record.h"
#include "shell/user_messages.h"
#include "winkit/failure_report.h"
#include "winkit/gdi.h"
#include "winkit/printer.h"

SettingsRecord* TheSettings = nullptr;
DayRecord* TheDayRecord = nullptr;
FixedDataRecord* TheFixedDataRecord = nullptr;

DEFINE_RESPONSE_TABLE1(TYavmorApp, TApplication)
  EV_COMMAND(CM_EXIT, CmExit),
  EV_MESSAGE(UM_ACTIVATEINSTANCE, EvActivateInstance),
  EV_MESSAGE(UM_TRAYNOTIFY, EvTrayNotify),
  EV_COMMAND(CM_PRINT, CmPrint),
  EV_COMMAND(CM_PRINTSETUP, CmPrintSetup),
  EV_COMMAND(CM_PRINTPREVIEW, CmPrintPreview),
  EV_COMMAND_ENABLE(CM_PRINT, CePrint),
  EV_COMMAND_ENABLE(CM_PRINTSETUP, CePrint),
  EV_COMMAND_ENABLE(CM_PRINTPREVIEW, CePrint),
  EV_MESSAGE(WM_WININICHANGE, EvWinIniChange),
END_RESPONSE_TABLE;

TYavmorApp::TYavmorApp(TClientMaker makeClient) : TApplication(kAppName), MakeClient(makeClient) {
  TheSettings = new SettingsRecord();
  ProductKey = new TRegistWork(kProductKeyPath);
  EditorKey = new TRegistWork(kEditorKeyPath);
  TraceLog = new mirnowllog("YAVMORLOG");
  // An exception that a handler let out is stopped by the class layer and told here.
  SetFailureReport([](const char* line) { TraceLog->Write(line); });
  // The loaded day starts empty; its record is the day record of the whole run.
  TheLoadedDay.Reset();
  TheDayRecord = &TheLoadedDay.Record;
  TheFixedDataRecord = new FixedDataRecord();
  {
    InstallYav97 install;
    install.Install();
  }
  LoadScreenFont();
  // The line marks of the day files.
  std::memcpy(TheDayRecord->ItemMark, "＠", 3);
  std::memcpy(TheDayRecord->KeyMark, "☆", 3);
  ReadBarSettings();
}

TYavmorApp::~TYavmorApp() {
  // The frame and the main window go first: the main window still saves the day.
  DeleteMainWindow();
  delete Printer;
  Printer = nullptr;
  delete TheSettings->ScreenFont;
  delete ProductKey;
  ProductKey = nullptr;
  delete EditorKey;
  EditorKey = nullptr;
  SetFailureReport(nullptr);
  delete TraceLog;
  TraceLog = nullptr;
  delete TheSettings;
  TheSettings = nullptr;
  TheDayRecord = nullptr;
  delete TheFixedDataRecord;
  TheFixedDataRecord = nullptr;
}

void TYavmorApp::LoadScreenFont() {
  TheSettings->ScreenFont = nullptr;
  LOGFONTA lf{};
  switch (ReadLogFontFile(lf)) {
    case FontFile::Read:
      TheSettings->ScreenFont = new TFont(lf);
      break;
    case FontFile::Unreadable:
      TraceLog->Write("yavApp97::yavApp97:論理フォントファイル読み込み失敗\n");
      break;
    case FontFile::Short:  // less than a record is no font, and no failure of the read
    case FontFile::Missing:
      break;
  }
}

void TYavmorApp::ReadBarSettings() {
  char name[16];
  for (int n = 1; n <= 30; ++n) {
    std::snprintf(name, sizeof name, "E4_B%d", n);
    TheSettings->ToolbarKinds[n - 1] = static_cast<uint8_t>(ProductKey->ReadDword(name));
    std::snprintf(name, sizeof name, "E4_N%d", n);
    TheSettings->ToolbarCommands[n - 1] = static_cast<int32_t>(ProductKey->ReadDword(name));
  }
  for (int n = 1; n <= 12; ++n) {
    std::snprintf(name, sizeof name, "F4_B%d", n);
    TheSettings->FunctionKeys[n - 1] = static_cast<uint16_t>(ProductKey->ReadDword(name));
  }
}

void TYavmorApp::InitMainWindow() {
  if (nCmdShow != SW_HIDE && nCmdShow != SW_SHOWMINNOACTIVE) nCmdShow = SW_SHOWNORMAL;

  auto* frame = new TNEWSDIDecFrame(GetName().c_str(), MakeClient);
  frame->SetIcon(IDI_YAVMOR);
  frame->SetIconSm(IDI_YAVMOR);
  frame->AssignMenu(IDM_YAVMOR);

  MeasureScreenFont(nullptr);

  SetMainWindow(frame);
  PlaceFrame();
  frame->SetAccelerators(IDA_YAVMOR);
  CreateDecorations(*frame);

  auto* status = new TStatusBar(true, TStatusBar::CapsLock | TStatusBar::NumLock);
  auto* clock = new TTextGadget(IDG_CLOCK, true, TTextGadget::Center, 15, "");
  status->Insert(clock);
  TheSettings->ClockGadget = clock;
  TheSettings->StatusBar = status;
  frame->InsertStatusBar(status);
}

void TYavmorApp::PlaceFrame() {
  TFrameWindow* frame = GetMainWindow();
  if (ProductKey->ReadDword("E2_KEEP1") != 0) {
    KeptRect kept{static_cast<int32_t>(ProductKey->ReadDword("E2_KEEP1X")),
                  static_cast<int32_t>(ProductKey->ReadDword("E2_KEEP1Y")),
                  static_cast<int32_t>(ProductKey->ReadDword("E2_KEEP1W")),
                  static_cast<int32_t>(ProductKey->ReadDword("E2_KEEP1H"))};
    // A rectangle never saved (or saved empty) would make an invisible frame; one
    // off every monitor (a monitor since removed, a damaged value) is brought
    // onto the nearest one.
    if (kept.W > 0 && kept.H > 0) {
      KeptRect placed = KeptRectOnScreen(kept);
      frame->Attr.X = placed.X;
      frame->Attr.Y = placed.Y;
      frame->Attr.W = placed.W;
      frame->Attr.H = placed.H;
      return;
    }
  }
  frame->Attr.W = TheSettings->CharCell.cx * 40 + 2;
  frame->Attr.H = ::GetSystemMetrics(SM_CYSCREEN) / 2;
}

bool TYavmorApp::CanClose() {
  bool answer = TApplication::CanClose();
  TFrameWindow* frame = GetMainWindow();
  if (ProductKey->ReadDword("E2_KEEP1") == 1 && frame && frame->GetHandle() && !::IsIconic(frame->GetHandle())) {
    RECT r;
    ::GetWindowRect(frame->GetHandle(), &r);
    ProductKey->WriteDword("E2_KEEP1X", static_cast<DWORD>(r.left));
    ProductKey->WriteDword("E2_KEEP1Y", static_cast<DWORD>(r.top));
    ProductKey->WriteDword("E2_KEEP1W", static_cast<DWORD>(r.right - r.left));
    ProductKey->WriteDword("E2_KEEP1H", static_cast<DWORD>(r.bottom - r.top));
  }
  return answer;
}

void TYavmorApp::CmExit() {
  if (TheSettings->ResidentState == 2) TheSettings->ResidentState = 1;
  if (TFrameWindow* frame = GetMainWindow()) frame->SendMessage(WM_CLOSE);
}

LRESULT TYavmorApp::EvActivateInstance(WPARAM, LPARAM) {
  TFrameWindow* frame = GetMainWindow();
  if (!frame) return 0;
  HWND h = frame->GetHandle();
  if (TheSettings->ResidentState == 2) {
    // The today command of the frame's own window brings the program back.
    frame->Show(SW_SHOW);
    frame->PostMessage(WM_COMMAND, CM_TODAY, 0);
    return 0;
  }
  // A minimised frame comes back as its task-bar button brings it, with the
  // calendar it hid, on the day it shows.
  if (::IsIconic(h)) frame->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
  ::SetFocus(h);
  return 0;
}

LRESULT TYavmorApp::EvTrayNotify(WPARAM, LPARAM mouseMessage) {
  TFrameWindow* frame = GetMainWindow();
  // Only a program hidden in the tray has the menu.
  if (!frame || mouseMessage != WM_LBUTTONDOWN || TheSettings->ResidentState != 2) return 0;
  HWND owner = frame->GetHandle();
  ::SetForegroundWindow(owner);
  HMENU menu = ::CreatePopupMenu();
  ::AppendMenuA(menu, MF_STRING, CM_TODAY, "活性化");
  ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuA(menu, MF_STRING, CM_EXITRESIDENT, "常駐YAVの終了");
  POINT at;
  ::GetCursorPos(&at);
  // The menu of the foreground window closes with Esc or a click elsewhere; the
  // message after it completes the switch, so the next click opens it again.
  ::TrackPopupMenu(menu, TPM_LEFTBUTTON, at.x, at.y, 0, owner, nullptr);
  ::PostMessageA(owner, WM_NULL, 0, 0);
  ::DestroyMenu(menu);
  return 0;
}
