/*
 * Fills the shell's notify-icon record and passes it on; the shell knows an icon by its window and
 * id, so Delete needs the same pair that Add was given.
 */
#include "shell/task_entry.h"

#include <shellapi.h>

#include "core/sjis.h"
#include "shell/user_messages.h"
#include "winkit/late_function.h"

BOOL TTaskEntry::Add(HWND window, UINT id, HICON icon, const char* tip, bool remove) {
  NOTIFYICONDATAA data{};
  // This size selects the oldest layout of the record, whose tip field has 64 bytes.
  data.cbSize = NOTIFYICONDATAA_V1_SIZE;
  data.hWnd = window;
  data.uID = id;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = UM_TRAYNOTIFY;
  data.hIcon = icon;
  // At most 63 bytes of the tip, never half a character.
  CopyToField(data.szTip, 64, tip ? tip : "");
  BOOL result = late::Shell_NotifyIconA(remove ? NIM_DELETE : NIM_ADD, &data);
  // Destroyed even when the call fails, so the caller must not use the handle again.
  if (icon) ::DestroyIcon(icon);
  return result;
}

BOOL TTaskEntry::Delete(HWND window, UINT id) {
  NOTIFYICONDATAA data{};
  data.cbSize = NOTIFYICONDATAA_V1_SIZE;
  data.hWnd = window;
  data.uID = id;
  data.uFlags = NIF_MESSAGE;
  data.uCallbackMessage = UM_TRAYNOTIFY;
  return late::Shell_NotifyIconA(NIM_DELETE, &data);
}
