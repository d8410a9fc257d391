// The calendar command and the day navigation: the calendar moves its date and
// tells the window, which then saves the old day and opens the new one.
#include "dialogs/calendar_pro.h"
#include "sheet/yavmor_window.h"
#include "shell/settings_record.h"
#include "shell/user_messages.h"
#include "winkit/command_enabler.h"

void TYavmorWindow::CmShowCalendar() {
  if (Calendar && !Calendar->IsWindow()) Calendar->Create();
}

void TYavmorWindow::CeShowCalendar(TCommandEnabler& ce) { ce.Enable(Calendar && !Calendar->IsWindow()); }

void TYavmorWindow::PostToCalendar(unsigned msg) {
  // A closed calendar has no window: the post then does nothing.
  if (Calendar) Calendar->PostMessage(msg);
}

void TYavmorWindow::CmToday() {
  // The frame comes back however it was hidden (the tray, the calendar's switch,
  // the task bar), so the tray menu and a second start always reach it.
  if (HWND frame = Parent ? Parent->GetHandle() : nullptr) {
    if (::IsIconic(frame)) ::ShowWindow(frame, SW_RESTORE);
    if (!::IsWindowVisible(frame)) ::ShowWindow(frame, SW_SHOW);
  }
  if (TheSettings->ResidentState == 2) TheSettings->ResidentState = 1;
  if (Calendar && Calendar->IsWindow() && !Calendar->IsWindowVisible()) Calendar->Show(SW_SHOW);
  PostToCalendar(UM_TODAY);
}

void TYavmorWindow::CmNextDay() { PostToCalendar(UM_NEXTDAY); }

void TYavmorWindow::CmPrevDay() { PostToCalendar(UM_PREVDAY); }
