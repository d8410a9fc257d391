// Commands that open a modal dialog of another subsystem. Each follows one
// pattern: fill the dialog's transfer texts, make it on the heap with this window
// as parent and run it with ExecuteDialog, which deletes it on every path, and act
// on kDialogOk. A dialog that changed the loaded day leaves the writing to the
// window (RunDayDialog): ScheClose writes the day file, ScheOpen reads it back, and
// the sheet is invalidated.
#include <cstdio>
#include <cstring>
#include <memory>

#include "dialogs/todo_input.h"
#include "sheet/yavmor_window.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "winkit/seam.h"

void TYavmorWindow::CmTodoInput() {
  if (TheDayRecord->TodoCount >= kDayItemCount) {
    Seam().MessageBox(Handle, "TO-DO登録個数は１日当たり１６個までです", "警告", MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  // An empty hour asks for a new TO-DO; it is dated with the selected day.
  std::memset(TodoInputXfer.Hour, 0, sizeof TodoInputXfer.Hour);
  std::memset(TodoInputXfer.Month, 0, sizeof TodoInputXfer.Month);
  std::memset(TodoInputXfer.Day, 0, sizeof TodoInputXfer.Day);
  std::snprintf(TodoInputXfer.Month, sizeof TodoInputXfer.Month, "%02d", SelectedDate.tm_mon + 1);
  std::snprintf(TodoInputXfer.Day, sizeof TodoInputXfer.Day, "%02d", SelectedDate.tm_mday);
  RunDayDialog(std::make_unique<TodoInput>(this, IDD_TODOINPUT), SheetRepaint::Whole);
}
