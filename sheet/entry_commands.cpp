// The schedule entry command: the entry dialog at the current time. The dialog
// changes the items in memory; after its OK the day is written and read back.
#include <windows.h>

#include "dialogs/sce_input.h"
#include "dialogs/shared_dates.h"
#include "sheet/yavmor_window.h"

void TYavmorWindow::CmTimetableInput() {
  ReadClock();
  SelectedDate.tm_hour = TodayDate.tm_hour;
  SelectedDate.tm_min = TodayDate.tm_min;
  SceInput dialog(this);
  if (dialog.Execute() == IDOK) {
    ScheClose();
    ScheOpen();
  }
  View.PaintRequest = kPaintAll;
  View.ExtraLineRequest = kExtraNone;
  Invalidate();
}
