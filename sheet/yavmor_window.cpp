#include "sheet/yavmor_window.h"

TYavmorWindow::TYavmorWindow(TWindow* parent, const char* title) : TWindow(parent, title) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_VSCROLL;
}

TYavmorWindow::~TYavmorWindow() = default;
