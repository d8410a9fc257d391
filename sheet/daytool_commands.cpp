// The commands that run the day tool dialogs: the fixed timetable, the periodic
// alarms, the holidays, the key search and the month TO-DO list.
#include "dialogs/celebrate.h"
#include "dialogs/kotei.h"
#include "sheet/yavmor_window.h"

void TYavmorWindow::CmFixedSchedule() {
  auto* dialog = new Kotei(this);
  if (dialog->Execute() == IDOK) {
    FixedClose();
    FixedOpen();
    Invalidate(true);
  }
  delete dialog;
}

void TYavmorWindow::CmHolidays() {
  // The table changed in memory reaches its file when the window ends.
  auto* dialog = new Celebrate(this);
  dialog->Execute();
  delete dialog;
}
