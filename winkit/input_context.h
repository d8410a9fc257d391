// The input method context of a window, held while the object lives.
#pragma once
#include <windows.h>
#include <imm.h>

class TInputContext {
 public:
  explicit TInputContext(HWND window) : Window(window), Context(::ImmGetContext(window)) {}
  ~TInputContext() {
    if (Context) ::ImmReleaseContext(Window, Context);
  }
  TInputContext(const TInputContext&) = delete;
  TInputContext& operator=(const TInputContext&) = delete;

  // Puts the composition window's top left at the client point.
  void SetCompositionPoint(POINT at) {
    if (!Context) return;
    COMPOSITIONFORM form{};
    form.dwStyle = CFS_POINT;
    form.ptCurrentPos = at;
    ::ImmSetCompositionWindow(Context, &form);
  }

 private:
  HWND Window;
  HIMC Context;
};
