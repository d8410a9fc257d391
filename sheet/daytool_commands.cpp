// The commands that run the day tool dialogs: the fixed timetable, the periodic
// alarms, the holidays, the key search and the month TO-DO list.
#include <memory>

#include "dialogs/calendar_pro.h"
#include "dialogs/celebrate.h"
#include "dialogs/key_search.h"
#include "dialogs/kotei.h"
#include "dialogs/periodical_ararm.h"
#include "dialogs/todo_list.h"
#include "sheet/yavmor_window.h"
#include "shell/side_files.h"
#include "shell/user_messages.h"

void TYavmorWindow::CmFixedSchedule() {
  if (!SideFileWritable(SideFile::FixedData, Handle)) return;
  // The dialog stores the timetable on OK; it is read back as the time band shows it.
  if (ExecuteDialog(std::make_unique<Kotei>(this)) == kDialogOk) FixedOpen();
  // A refused OK may have stored rows too: the time band shows them.
  View.PaintRequest = kPaintAll;
  View.ExtraLineRequest = kExtraNone;
  Invalidate(true);
}

void TYavmorWindow::CmHolidays() {
  // The table changed in memory reaches its file when the window ends.
  if (!SideFileWritable(SideFile::Holidays, Handle)) return;
  ExecuteDialog(std::make_unique<Celebrate>(this));
  // The calendar shows a new holiday at once.
  if (Calendar && Calendar->IsWindow()) Calendar->Invalidate(true);
}

void TYavmorWindow::CmPeriodicAlarms() {
  // The dialog edits the table the alarm timer reads and writes its file itself.
  if (!SideFileWritable(SideFile::FixedAlarm, Handle)) return;
  ExecuteDialog(std::make_unique<PeriodicalArarm>(this));
}

void TYavmorWindow::CmTodoList() {
  ExecuteDialog(std::make_unique<TodoList>(this));
  ScheClose();
  ScheOpen();
  View.PaintRequest = kPaintAll;
  View.ExtraLineRequest = kExtraNone;
  Invalidate();
}

void TYavmorWindow::CmKeySearch() {
  if (ExecuteDialog(std::make_unique<KeySearch>(this)) == kDialogOk) PostToCalendar(UM_JUMPTOFOUND);
}
