// An exception that a handler lets out: the class layer stops it at the window or
// dialog procedure, the window goes on, and the running program's trace log tells
// of it.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "winkit/dialog.h"
#include "winkit/window.h"

namespace {

constexpr UINT kThrow = WM_APP + 1;  // wParam 1: a standard exception, 0: any other
constexpr UINT kAnswer = WM_APP + 2;

void Throw(WPARAM kind) {
  if (kind) throw std::runtime_error("日付の読めない行");
  throw 42;
}

class ThrowingWindow : public TWindow {
 public:
  ThrowingWindow() : TWindow(nullptr, "throwing") { Attr.Style = WS_OVERLAPPEDWINDOW; }
  LRESULT EvThrow(WPARAM w, LPARAM) {
    Throw(w);
    return 7;
  }
  LRESULT EvAnswer(WPARAM, LPARAM) { return 5; }
  DECLARE_RESPONSE_TABLE(ThrowingWindow);
};

DEFINE_RESPONSE_TABLE1(ThrowingWindow, TWindow)
  EV_MESSAGE(kThrow, EvThrow),
  EV_MESSAGE(kAnswer, EvAnswer),
END_RESPONSE_TABLE;

// The About box's template with an OK that throws.
class ThrowingDialog : public TDialog {
 public:
  explicit ThrowingDialog(TWindow* parent) : TDialog(parent, IDD_VERSION) {}
  void CmOk() { Throw(1); }
  DECLARE_RESPONSE_TABLE(ThrowingDialog);
};

DEFINE_RESPONSE_TABLE1(ThrowingDialog, TDialog)
  EV_CHILD_NOTIFY(IDOK, BN_CLICKED, CmOk),
END_RESPONSE_TABLE;

class HandlerExceptionTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    Start();
  }
  // The trace log, complete once the program ended.
  std::string Log() {
    std::vector<unsigned char> log = ReadWholeFile(data.File("YAVMORLOG"));
    return std::string(log.begin(), log.end());
  }
  // The log's lines of the class layer's procedures, once the program ended (a
  // first start also tells of the files it misses).
  std::string ProcedureLines() {
    Stop();
    std::string log = Log(), lines;
    for (size_t at = 0, end; at < log.size(); at = end) {
      end = log.find('\n', at);
      end = end == std::string::npos ? log.size() : end + 1;
      const std::string line = log.substr(at, end - at);
      if (line.rfind("TWindow::StdWndProc:", 0) == 0 || line.rfind("TDialog::StdDlgProc:", 0) == 0) lines += line;
    }
    return lines;
  }
};

TEST_F(HandlerExceptionTest, AWindowHandlerExceptionIsLoggedAndTheWindowGoesOn) {
  ThrowingWindow window;
  ASSERT_TRUE(window.Create());
  // What the default procedure answers, not the handler's value.
  EXPECT_EQ(window.SendMessage(kThrow, 1), 0);
  EXPECT_EQ(window.SendMessage(kThrow, 0), 0);
  EXPECT_EQ(window.SendMessage(kAnswer), 5);
  window.Destroy();
  EXPECT_EQ(ProcedureLines(),
            "TWindow::StdWndProc:ハンドラの例外 msg=0x8001 日付の読めない行\r\n"
            "TWindow::StdWndProc:ハンドラの例外 msg=0x8001 不明な例外\r\n");
}

TEST_F(HandlerExceptionTest, ADialogHandlerExceptionIsLoggedAndTheDialogStaysOpen) {
  ThrowingDialog dialog(Window());
  bool open = false;
  driver.Then("KYV's Torvane について", [&](HWND d) {
    Click(d, IDOK);
    open = ::IsWindowVisible(d) != FALSE;
    ::EndDialog(d, -1);
  });
  // Ended by the script, not by its OK.
  EXPECT_EQ(dialog.Execute(), -1);
  EXPECT_EQ(driver.Pending(), 0u);
  EXPECT_TRUE(open);
  EXPECT_EQ(ProcedureLines(), "TDialog::StdDlgProc:ハンドラの例外 msg=0x0111 日付の読めない行\r\n");
}

TEST_F(HandlerExceptionTest, AfterTheProgramEndedAnExceptionIsStoppedUntold) {
  Stop();
  const std::string ended = Log();
  ThrowingWindow window;
  ASSERT_TRUE(window.Create());
  EXPECT_EQ(window.SendMessage(kThrow, 1), 0);
  EXPECT_EQ(window.SendMessage(kAnswer), 5);
  window.Destroy();
  EXPECT_EQ(Log(), ended);
}

}  // namespace
