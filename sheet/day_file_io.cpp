// Loading and saving the selected date's day file of the current library.
#include <windows.h>

#include "sheet/yavmor_window.h"
#include "shell/loaded_day.h"
#include "shell/shared_dates.h"
#include "winkit/dialog.h"

void TYavmorWindow::ScheOpen() {
  DayInfomation();
  TheLoadedDay.Open(SelectedDate, TodayDate, Handle, "TYavmorWindow::ScheOpen");
}

void TYavmorWindow::ScheClose() { TheLoadedDay.Save(Handle, "TYavmorWindow::ScheClose"); }

bool TYavmorWindow::CanEditDay() { return TheLoadedDay.CanTakeChange(Handle); }

bool TYavmorWindow::RunDayDialog(std::unique_ptr<TDialog> dialog, SheetRepaint repaint) {
  // The test comes first: when the day cannot take a change, the dialog is never run and is
  // destroyed with its pointer.
  const bool ok = CanEditDay() && ExecuteDialog(std::move(dialog)) == kDialogOk;
  if (ok) {
    // Save before reading back; the other order would replace the dialog's changes with the old
    // file.
    ScheClose();
    ScheOpen();
  }
  // Also repaints after a cancel or a refusal.
  if (repaint == SheetRepaint::Whole) {
    View.PaintRequest = kPaintAll;
    View.ExtraLineRequest = kExtraNone;
    Invalidate(true);
  }
  return ok;
}
