// The running program in-process: the application object with its frame and main
// window, started in a scratch data directory with a clean registry, and a driver
// of the modal dialogs it opens.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "modal_driver.h"
#include "sheet/yavmor_window.h"
#include "shell/regist_work.h"
#include "shell/yavmor_app.h"
#include "test_env.h"
#include "test_seam.h"
#include "winkit/frame_window.h"

// Dispatches what the windows posted to each other.
inline void Pump() {
  MSG msg;
  for (int round = 0; round < 3; ++round) {
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    ::Sleep(10);
  }
}

// The stem of a day file as the loaded-day reader names it.
inline std::string Stem(int yy, int month, int day) {
  char stem[32];
  std::snprintf(stem, sizeof stem, "YAV%s%02d%02d%02d", yy > 93 ? "19" : "20", yy, month, day);
  return stem;
}

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override { ResetRegistry(); }
  void TearDown() override {
    Stop();
    ResetRegistry();
  }
  // Registry values as an earlier run left them, written before a start.
  template <class F>
  void Preset(F write) {
    InDirectory(data.Path(), [&] {
      ProductKey = new TRegistWork(kProductKeyPath);
      write();
      delete ProductKey;
      ProductKey = nullptr;
    });
  }
  // The application with its frame and main window, as a start makes them before
  // the frame is shown.
  void Build() {
    InDirectory(data.Path(), [&] {
      app = std::make_unique<TYavmorApp>(TYavmorWindow::MakeForFrame);
      app->InitMainWindow();
      app->GetMainWindow()->Create();
    });
  }
  void Start() {
    Build();
    InDirectory(data.Path(), [&] { app->GetMainWindow()->Show(SW_SHOW); });
    Pump();
  }
  void Stop() {
    InDirectory(data.Path(), [&] { app.reset(); });
  }
  // A first start makes the data directory; later starts find it.
  void FirstRun() {
    Start();
    Stop();
  }
  TYavmorWindow* Window() { return static_cast<TYavmorWindow*>(app->GetMainWindow()->GetClientWindow()); }
  HWND Frame() { return app->GetMainWindow()->GetHandle(); }
  std::string Library() { return data.File("ＹＡＶのライブラリ"); }
  std::string DayPath(int yy, int month, int day) { return Library() + "\\" + Stem(yy, month, day) + ".mrd"; }
  void Command(UINT id) {
    app->GetMainWindow()->SendMessage(WM_COMMAND, id, 0);
    Pump();
  }
  // The clock and the alarm timer tick at the given moment.
  void TickAt(time_t when) {
    seam.FixedNow = when;
    Window()->SendMessage(WM_TIMER, TYavmorWindow::kTimerClock, 0);
    Window()->SendMessage(WM_TIMER, TYavmorWindow::kTimerAlarm, 0);
    Pump();
  }
  // The menu item's state after the frame asked the enablers, as a user opening
  // the popup sees it.
  bool Greyed(UINT id) {
    HMENU bar = ::GetMenu(Frame());
    for (int i = 0; i < ::GetMenuItemCount(bar); ++i) {
      HMENU popup = ::GetSubMenu(bar, i);
      if (::GetMenuState(popup, id, MF_BYCOMMAND) == static_cast<UINT>(-1)) continue;
      ::SendMessageA(Frame(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), i);
      return (::GetMenuState(popup, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }
    ADD_FAILURE() << "no menu item " << id;
    return false;
  }
  bool Checked(UINT id) {
    Greyed(id);
    return (::GetMenuState(::GetMenu(Frame()), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
  }

  TScratchDir data{"予定表"};
  TTestSeam seam;
  std::unique_ptr<TYavmorApp> app;
  TModalDriver driver;
};
