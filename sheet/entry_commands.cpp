// The schedule entry commands: the entry dialog at the current time, or at a time
// the user picks first. The dialog changes the items in memory; after its OK the
// day is written and read back.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/jump_time.h"
#include "core/line_buffer.h"
#include "core/sjis.h"
#include "dialogs/date_jump.h"
#include "dialogs/sce_input.h"
#include "sheet/yavmor_window.h"
#include "shell/shared_dates.h"
#include "winkit/seam.h"

void TYavmorWindow::CmTimetableInput() {
  ReadClock();
  SelectedDate.tm_hour = TodayDate.tm_hour;
  SelectedDate.tm_min = TodayDate.tm_min;
  RunScheduleEntry();
}

void TYavmorWindow::CmJumpToTime() {
  std::memset(&DateJumpXfer, 0, sizeof DateJumpXfer);
  if (Selection.SelectionShown == 1) {
    if (Selection.SelAnchorPos.Line != Selection.SelEndPos.Line) {
      Seam().MessageBox(Handle, "複数行選択されています", "警告", MB_ICONEXCLAMATION | MB_OK);
      return;
    }
    // A number hhmm selected on the sheet proposes its time.
    char text[kLineSlotSize];
    const size_t length = SelectedLineText(text, sizeof text);
    const JumpTimeTexts proposed = JumpTimeOfText(text, length);
    CopyToField(DateJumpXfer.Hour, sizeof DateJumpXfer.Hour, proposed.Hour.c_str());
    CopyToField(DateJumpXfer.Minute, sizeof DateJumpXfer.Minute, proposed.Minute.c_str());
  } else {
    // The clock as last read proposes the time.
    std::snprintf(DateJumpXfer.Hour, sizeof DateJumpXfer.Hour, "%02d", TodayDate.tm_hour);
    std::snprintf(DateJumpXfer.Minute, sizeof DateJumpXfer.Minute, "%02d", TodayDate.tm_min);
  }
  if (ExecuteDialog(std::make_unique<DateJump>(this)) == kDialogOk) RunScheduleEntry();
}

void TYavmorWindow::RunScheduleEntry() {
  RunDayDialog(std::make_unique<SceInput>(this), SheetRepaint::Whole);
}
