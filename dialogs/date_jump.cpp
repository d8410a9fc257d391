/*
 * Lets the user step to a time of day and puts it into SelectedDate. The opener's texts travel
 * from DateJumpXfer into the edits at set-up and back again in CloseWindow, which both OK and
 * Cancel go through. Only OK touches SelectedDate, and only after the range test.
 */
#include "dialogs/date_jump.h"

#include "core/sjis.h"
#include "shell/dialog_help.h"
#include "shell/shared_dates.h"
#include "winkit/seam.h"

DateJumpTransfer DateJumpXfer;

namespace {

const char kHelpKeyword[] = "予定入力";

// The array reference carries the field's size, so Hour and Minute must stay equally long or the
// calls no longer compile.
void StoreXfer(char (&field)[sizeof DateJumpXfer.Hour], const std::string& text) {
  CopyToField(field, sizeof field, text.c_str(), text.size());
}

std::string XferText(const char (&field)[sizeof DateJumpXfer.Hour]) {
  return std::string(field, BoundedLength(field, sizeof field));
}

}  // namespace

DEFINE_RESPONSE_TABLE1(DateJump, TDialog)
  EV_CHILD_NOTIFY(IDC_JUMP_OK, BN_CLICKED, BNClicked_IDOK),
  EV_CHILD_NOTIFY(IDC_JUMP_CANCEL, BN_CLICKED, BNClicked_Cancel),
  EV_CHILD_NOTIFY(IDC_JUMP_HELP, BN_CLICKED, BNClicked_Help),
  EV_CHILD_NOTIFY_ALL_CODES(IDC_JUMP_HOURSPIN, EvHourScroll),
  EV_CHILD_NOTIFY_ALL_CODES(IDC_JUMP_MINUTESPIN, EvMinuteScroll),
END_RESPONSE_TABLE;

DateJump::DateJump(TWindow* parent, UINT resourceId)
    : TDialog(parent, resourceId),
      Hour(this, IDC_JUMP_HOUR, IDC_JUMP_HOURSPIN, 0, 23),
      Minute(this, IDC_JUMP_MINUTE, IDC_JUMP_MINUTESPIN, 0, 59) {}

void DateJump::SetupWindow() {
  TDialog::SetupWindow();
  SetClassIcon(IDI_YAVMOR);
  Hour.GetEdit().SetReadOnly(true);
  Minute.GetEdit().SetReadOnly(true);
  Hour.GetEdit().SetText(XferText(DateJumpXfer.Hour).c_str());
  Minute.GetEdit().SetText(XferText(DateJumpXfer.Minute).c_str());
}

// The copy comes before the base call because the edits are still there to be read; it is made on
// Cancel too.
void DateJump::CloseWindow(int retValue) {
  StoreXfer(DateJumpXfer.Hour, Hour.GetEdit().GetText());
  StoreXfer(DateJumpXfer.Minute, Minute.GetEdit().GetText());
  TDialog::CloseWindow(retValue);
}

void DateJump::BNClicked_IDOK() {
  // The spins' own limits are not enough here, since set-up puts the opener's texts into the edits
  // without a test.
  const long hour = Hour.GetValue();
  const long minute = Minute.GetValue();
  // A selected number such as 2530 proposes 25:30; the entry dialog could not
  // hold an item there.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) {
    Seam().MessageBox(Handle, "0時0分から23時59分までの時間を指定して下さい", "警告", MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  // A refused time has returned by now, leaving the old hour and minute in place and the dialog
  // open.
  SelectedDate.tm_hour = static_cast<int>(hour);
  SelectedDate.tm_min = static_cast<int>(minute);
  CloseWindow(kDialogOk);
}

void DateJump::BNClicked_Cancel() { CloseWindow(kDialogCancel); }

void DateJump::BNClicked_Help() {
  ShowDialogHelp(Handle, kHelpKeyword);
}
