/*
 * Runs test steps from a 20 ms thread timer, so they execute inside whatever message loop the
 * thread is in, even a modal one. The queue and flags are shared by the whole file, and building a
 * TFormScript replaces what an earlier one left. It must exist before the modal call, on the same
 * thread.
 */
#include "form_script.h"

#include <deque>

namespace {

std::deque<std::function<void()>> steps;
int idleTicks = 0;
bool leftOpen = false;

BOOL CALLBACK CloseVisible(HWND h, LPARAM) {
  if (::IsWindowVisible(h)) ::PostMessageA(h, WM_CLOSE, 0, 0);
  return TRUE;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (!steps.empty()) {
    auto step = std::move(steps.front());
    // Leave the queue before the step runs: a step that opens a modal form itself keeps ticks
    // coming, and the next one must find the next step.
    steps.pop_front();
    step();
    return;
  }
  if (++idleTicks < 100) return;
  // The script is over and a form is still up: close every window of the thread.
  idleTicks = 0;
  leftOpen = true;
  ::EnumThreadWindows(::GetCurrentThreadId(), CloseVisible, 0);
}

}  // namespace

TFormScript::TFormScript(std::initializer_list<std::function<void()>> list) {
  steps.assign(list.begin(), list.end());
  idleTicks = 0;
  leftOpen = false;
  Timer = ::SetTimer(nullptr, 0, 20, Tick);
}

TFormScript::~TFormScript() {
  ::KillTimer(nullptr, Timer);
  steps.clear();
}

bool TFormScript::LeftOpen() { return leftOpen; }

std::vector<std::string> ListItems(HWND list) {
  std::vector<std::string> items;
  int n = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char text[1024] = "";
    ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    items.push_back(text);
  }
  return items;
}

void PressKey(HWND form, WPARAM key) {
  HWND focus = ::GetFocus();
  HWND target = focus && (focus == form || ::IsChild(form, focus)) ? focus : form;
  ::PostMessageA(target, WM_KEYDOWN, key, 0);
  ::PostMessageA(target, WM_KEYUP, key, 0xC0000000);
}

std::string CurrentDirectory() {
  char dir[MAX_PATH] = "";
  ::GetCurrentDirectoryA(sizeof dir, dir);
  return dir;
}
