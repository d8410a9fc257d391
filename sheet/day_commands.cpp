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
  // Only a frame hidden in the tray comes back: a frame the user minimised stays
  // so, also when midnight moves it to today, and keeps the focus where it is.
  HWND frame = Parent ? Parent->GetHandle() : nullptr;
  if (TheSettings->ResidentState == 2) {
    if (frame && ::IsIconic(frame)) ::ShowWindow(frame, SW_RESTORE);
    if (frame) ::ShowWindow(frame, SW_SHOW);
    TheSettings->ResidentState = 1;
  }
  // The calendar of a minimised frame is hidden with it and comes back with it.
  bool frameShown = frame && ::IsWindowVisible(frame) && !::IsIconic(frame);
  if (frameShown && Calendar && Calendar->IsWindow() && !Calendar->IsWindowVisible()) Calendar->Show(SW_SHOW);
  PostToCalendar(UM_TODAY);
}

void TYavmorWindow::CmNextDay() { PostToCalendar(UM_NEXTDAY); }

void TYavmorWindow::CmPrevDay() { PostToCalendar(UM_PREVDAY); }
