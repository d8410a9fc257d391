// The driver that every dialog test leans on, on dialogs of its own: a dialog a
// step opens is answered by the next step, a dialog left open is a failure and is
// cancelled, and a dialog up before the step was queued is not the one it drives.
#include <windows.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modal_driver.h"

namespace {

constexpr int kOpenInner = 100;

// A dialog template: the caption and one push button that opens "inner".
std::vector<WORD> Template(const wchar_t* caption) {
  std::vector<WORD> t;
  auto dword = [&](DWORD d) {
    t.push_back(LOWORD(d));
    t.push_back(HIWORD(d));
  };
  auto text = [&](const wchar_t* s) {
    for (; *s; ++s) t.push_back(*s);
    t.push_back(0);
  };
  dword(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  dword(0);
  t.push_back(1);
  for (WORD v : {10, 10, 120, 60}) t.push_back(v);
  t.push_back(0);  // no menu
  t.push_back(0);  // the dialog class
  text(caption);
  if (t.size() % 2) t.push_back(0);  // the control starts on a DWORD
  dword(WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON);
  dword(0);
  for (WORD v : {10, 10, 60, 14}) t.push_back(v);
  t.push_back(kOpenInner);
  t.push_back(0xFFFF);
  t.push_back(0x0080);  // a button
  text(L"open");
  t.push_back(0);  // no creation data
  return t;
}

INT_PTR CALLBACK Procedure(HWND dialog, UINT msg, WPARAM w, LPARAM);

INT_PTR OpenDialog(const wchar_t* caption, HWND owner = nullptr) {
  std::vector<WORD> t = Template(caption);
  return ::DialogBoxIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(t.data()), owner, Procedure, 0);
}

INT_PTR CALLBACK Procedure(HWND dialog, UINT msg, WPARAM w, LPARAM) {
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg != WM_COMMAND) return FALSE;
  if (LOWORD(w) == kOpenInner) {
    OpenDialog(L"inner", dialog);
    return TRUE;
  }
  if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
    ::EndDialog(dialog, LOWORD(w));
    return TRUE;
  }
  return FALSE;
}

TEST(ModalDriver, ADialogThatAStepOpensIsAnsweredByTheNextStepMeanwhile) {
  TModalDriver driver;
  bool innerClosed = false;
  driver
      .Then([&](HWND outer) {
        Click(outer, kOpenInner);
        innerClosed = ::FindWindowA("#32770", "inner") == nullptr;
        Click(outer, IDOK);
      })
      .Then([](HWND inner) { Click(inner, IDCANCEL); });  // no such button: sent as Esc sends it
  EXPECT_EQ(OpenDialog(L"outer"), IDOK);
  EXPECT_TRUE(innerClosed);
  EXPECT_EQ(driver.Titles, (std::vector<std::string>{"outer", "inner"}));
  EXPECT_EQ(driver.Pending(), 0u);
}

INT_PTR leftResult = 0;

TEST(ModalDriver, ADialogLeftOpenIsAFailureAndIsCancelled) {
  EXPECT_NONFATAL_FAILURE(
      {
        TModalDriver driver;
        driver.Then([](HWND) {});
        leftResult = OpenDialog(L"outer");
      },
      "the step left the dialog \"outer\" open");
  EXPECT_EQ(leftResult, IDCANCEL);
}

TEST(ModalDriver, ADialogUpWhenTheStepIsQueuedIsNotTheOneItDrives) {
  std::vector<WORD> t = Template(L"modeless");
  HWND modeless =
      ::CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(t.data()), nullptr, Procedure, 0);
  ASSERT_NE(modeless, nullptr);
  // Above the modal one, so that a search of the shown dialogs meets it first.
  ::SetWindowPos(modeless, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  TModalDriver driver;
  // The second step ends the modal dialog should the first have taken the other.
  driver.Then([](HWND d) { Click(d, IDOK); }).Then([](HWND d) { Click(d, IDCANCEL); });
  EXPECT_EQ(OpenDialog(L"outer"), IDOK);
  EXPECT_EQ(driver.Titles, std::vector<std::string>{"outer"});
  EXPECT_TRUE(::IsWindowVisible(modeless));
  ::DestroyWindow(modeless);
}

}  // namespace
