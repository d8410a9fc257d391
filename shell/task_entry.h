// The program's icon in the task tray: added and deleted with the system's
// notify-icon call. A short-lived local object with no state.
#pragma once
#include <windows.h>

class TTaskEntry {
 public:
  virtual ~TTaskEntry() = default;
  // Adds the icon (remove false) or deletes it (remove true): owner window, icon
  // id, icon, tip (cut to 63 bytes), callback message UM_TRAYNOTIFY. An icon
  // handle given is destroyed afterwards. The system's answer.
  BOOL Add(HWND window, UINT id, HICON icon, const char* tip, bool remove);
  // Deletes the icon of window and id.
  BOOL Delete(HWND window, UINT id);
};

// The tray icon of the program: icon 1001 with the tip "YAVMOR", id 1.
constexpr UINT kTrayIconId = 1;
constexpr const char* kTrayTip = "YAVMOR";
