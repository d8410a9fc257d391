// The schedule entry commands: the entry dialog at the current time, or at a time
// the user picks first. The dialog changes the items in memory; after its OK the
// day is written and read back.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "dialogs/date_jump.h"

#include "dialogs/sce_input.h"
#include "dialogs/shared_dates.h"
#include "sheet/yavmor_window.h"

void TYavmorWindow::CmTimetableInput() {
  ReadClock();
  SelectedDate.tm_hour = TodayDate.tm_hour;
  SelectedDate.tm_min = TodayDate.tm_min;
  RunScheduleEntry();
}

void TYavmorWindow::CmJumpToTime() {
  // The clock as last read proposes the time.
  std::memset(&DateJumpXfer, 0, sizeof DateJumpXfer);
  std::snprintf(DateJumpXfer.Hour, sizeof DateJumpXfer.Hour, "%02d", TodayDate.tm_hour);
  std::snprintf(DateJumpXfer.Minute, sizeof DateJumpXfer.Minute, "%02d", TodayDate.tm_min);
  std::unique_ptr<DateJump> jump(new DateJump(this));
  if (jump->Execute() == 1) RunScheduleEntry();
}

void TYavmorWindow::RunScheduleEntry() {
  SceInput dialog(this);
  if (dialog.Execute() == IDOK) {
    ScheClose();
    ScheOpen();
  }
  View.PaintRequest = kPaintAll;
  View.ExtraLineRequest = kExtraNone;
  Invalidate();
}
