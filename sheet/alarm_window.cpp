/*
 * Shows the last alarm's title in a pop-up, and on OK posts the stop command to the parent before
 * closing the window.
 */
#include "sheet/alarm_window.h"

char AlarmText[kAlarmTextSize] = "";

DEFINE_RESPONSE_TABLE1(AlarmWindow, TDialog)
  EV_CHILD_NOTIFY(IDOK, BN_CLICKED, BNClicked_IDOK),
END_RESPONSE_TABLE;

AlarmWindow::AlarmWindow(TWindow* parent, UINT resourceId) : TDialog(parent, resourceId) {}

void AlarmWindow::SetupWindow() {
  TDialog::SetupWindow();
  SetClassIcon(IDI_YAVMOR);
  ::SendMessageA(GetItem(IDC_ALARMTEXT), EM_LIMITTEXT, kAlarmTextSize, 0);
}

void AlarmWindow::ShowWindow(int cmdShow) {
  // Setting the text at each call gives a window that is still open the newer title.
  Show(cmdShow);
  ::SetDlgItemTextA(Handle, IDC_ALARMTEXT, AlarmText);
}

void AlarmWindow::BNClicked_IDOK() {
  if (Parent) Parent->PostMessage(WM_COMMAND, CM_STOPMEDIA, 0);
  CloseWindow(kDialogOk);
}
