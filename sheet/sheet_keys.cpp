// Keys and the right button on the sheet: the paging keys scroll, the function keys
// post the commands bound to them, the right button opens the popup menu.
#include "resources/yavmor_ids.h"
#include "sheet/yavmor_window.h"
#include "shell/settings_record.h"

namespace {
constexpr int kF10 = 9;  // index of F10 in the function-key table
}

LRESULT TYavmorWindow::EvKeyDown(WPARAM key, LPARAM) {
  DefaultProcessing();
  if (KeyDownBusy == 1) return 0;
  KeyDownBusy = 1;
  switch (key) {
    case VK_PRIOR:
      PostMessage(WM_VSCROLL, SB_PAGEUP, 0);
      break;
    case VK_NEXT:
      PostMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
      break;
    // The arrows page like the page keys, at once.
    case VK_UP:
      SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
      break;
    case VK_DOWN:
      SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
      break;
    default:
      // F10 arrives as a system key.
      if (key >= VK_F1 && key <= VK_F12 && key != VK_F10)
        PostMessage(WM_COMMAND, TheSettings->FunctionKeys[key - VK_F1], 0);
      break;
  }
  KeyDownBusy = 0;
  return 0;
}

LRESULT TYavmorWindow::EvSysKeyDown(WPARAM key, LPARAM) {
  if (key != VK_F10) return DefaultProcessing();
  PostMessage(WM_COMMAND, TheSettings->FunctionKeys[kF10], 0);
  return 0;
}

LRESULT TYavmorWindow::EvRButtonDown(WPARAM, LPARAM) {
  DefaultProcessing();
  if (!SheetMenu) return 0;
  POINT at{};
  ::GetCursorPos(&at);
  SheetMenu->Track(Handle, at);
  return 0;
}

void TYavmorWindow::BuildSheetMenu() {
  SheetMenu = std::make_unique<TPopupMenu>();
  SheetMenu->AppendItem(CM_EDITCOPY, "コピー");
  SheetMenu->AppendItem(CM_SELECTALL, "全部選択");
  SheetMenu->AppendSeparator();
  SheetMenu->AppendItem(CM_TODOINPUT, "TO-DO入力");
  SheetMenu->AppendItem(CM_TODOTABLE, "TO-DO表");
  SheetMenu->AppendItem(CM_TODOLIST, "TO-DOﾘｽﾄ");
  SheetMenu->AppendSeparator();
  SheetMenu->AppendItem(CM_STOPMEDIA, "ｻｳﾝﾄﾞ停止");
  SheetMenu->AppendSeparator();
  SheetMenu->AppendItem(CM_EXIT, "終了");
}
