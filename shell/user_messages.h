// User messages between the windows of the program (and from a second start).
#pragma once

enum : unsigned {
  UM_DATECHANGED = 8000,
  UM_NEXTDAY = 8002,
  UM_PREVDAY = 8003,
  UM_TODAY = 8004,
  UM_CALENDARCLOSED = 8005,
  UM_SAVEORREOPEN = 8006,
  UM_SHOWFRAME = 8007,
  UM_SHOWCALENDAR = 8008,
  UM_ACTIVATEINSTANCE = 8009,
  UM_JUMPTOFOUND = 8010,
  // The main window to itself: the rest of the start, after the sheet's first paint.
  UM_FINISHSTART = 8100,
  UM_TRAYNOTIFY = 10021,
};
