#include "dialogs/todo_input.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/sjis.h"
#include "core/todo_entry.h"
#include "shell/dialog_help.h"
#include "shell/loaded_day.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "winkit/seam.h"

TodoInputTransfer TodoInputXfer;

namespace {

// The two helpers below take a reference to an array of exactly this size, so a transfer field of
// another length fails to compile and cannot be overrun.
constexpr size_t kXferSize = sizeof TodoInputXfer.Hour;
const char kHelpKeyword[] = "TO-DO入力";

// The length is bounded by the field, so a text that fills it without a terminating zero is not
// read past its end.
std::string XferText(const char (&field)[kXferSize]) { return std::string(field, BoundedLength(field, kXferSize)); }

void StoreXfer(char (&field)[kXferSize], const std::string& text) {
  CopyToField(field, sizeof field, text.c_str(), text.size());
}

// Text without a number reads as 0, and "08" reads as 8, since atol works in base 10.
long Number(const std::string& text) { return std::atol(text.c_str()); }

}  // namespace

// The hour spin is bound as a range of one id so that it reaches EvSpin with its id, as the other
// three spins do.
DEFINE_RESPONSE_TABLE1(TodoInput, TDialog)
  EV_CHILD_NOTIFY(IDOK, BN_CLICKED, BNClicked_IDOK),
  EV_CHILD_NOTIFY(IDCANCEL, BN_CLICKED, BNClicked_Cancel),
  EV_CHILD_NOTIFY(IDC_TODO_HELP, BN_CLICKED, BNClicked_Help),
  EV_CHILD_NOTIFY(IDC_TODO_PASTE, BN_CLICKED, BNClicked_Paste),
  EV_CHILD_NOTIFY_RANGE_ALL_CODES(IDC_TODO_MINUTESPIN, IDC_TODO_ENDDAYSPIN, EvSpin),
  EV_CHILD_NOTIFY_RANGE_ALL_CODES(IDC_TODO_HOURSPIN, IDC_TODO_HOURSPIN, EvSpin),
END_RESPONSE_TABLE;

// The due month and day spins go down to 0 because a new TO-DO starts with 0 in both, which stores
// Due as 0.
TodoInput::TodoInput(TWindow* parent, UINT resourceId)
    : TDialog(parent, resourceId),
      Title(this, IDC_TODO_TITLE),
      Month(this, IDC_TODO_MONTH),
      Day(this, IDC_TODO_DAY),
      Body(this, IDC_TODO_BODY),
      Keys{{this, IDC_TODO_KEY1}, {this, IDC_TODO_KEY2}, {this, IDC_TODO_KEY3}, {this, IDC_TODO_KEY4}},
      Hour(this, IDC_TODO_HOUR, IDC_TODO_HOURSPIN, 0, 23),
      Minute(this, IDC_TODO_MINUTE, IDC_TODO_MINUTESPIN, 0, 59),
      EndMonth(this, IDC_TODO_ENDMONTH, IDC_TODO_ENDMONTHSPIN, 0, 12),
      EndDay(this, IDC_TODO_ENDDAY, IDC_TODO_ENDDAYSPIN, 0, 31),
      Levels(this, {IDC_TODO_LEVEL1, IDC_TODO_LEVEL2, IDC_TODO_LEVEL3}),
      Decision(this, {IDC_TODO_DONE, IDC_TODO_NOTDONE}) {}

void TodoInput::SetupWindow() {
  TDialog::SetupWindow();
  Hour.GetEdit().SetText(XferText(TodoInputXfer.Hour).c_str());
  Minute.GetEdit().SetText(XferText(TodoInputXfer.Minute).c_str());
  Title.SetText(XferText(TodoInputXfer.Title).c_str());
  SetClassIcon(IDI_YAVMOR);
  for (const TEdit* e : std::initializer_list<const TEdit*>{&Hour.GetEdit(), &Minute.GetEdit(), &EndMonth.GetEdit(), &EndDay.GetEdit(), &Month, &Day})
    e->SetReadOnly(true);
  // The user cannot type more than the TO-DO's fields hold.
  Title.LimitText(kItemTitleSize - 1);
  for (const TEdit& k : Keys) k.LimitText(kItemKeySize - 1);
  Body.LimitText(kItemBodySize - 1);
  Body.Clear();
  for (const TEdit& k : Keys) k.Clear();

  // The test reads the transfer field and not the edit. It must come before anything writes the
  // hour back, which CloseWindow does.
  NewMode = TodoInputXfer.Hour[0] == 0;
  if (NewMode) {
    Title.Clear();
    // The month and day go into the transfer fields first and are shown from there; snprintf ends
    // them within the field, so they need no bounding. tm_mon 0 gives "01".
    std::snprintf(TodoInputXfer.Month, kXferSize, "%02d", SelectedDate.tm_mon + 1);
    std::snprintf(TodoInputXfer.Day, kXferSize, "%02d", SelectedDate.tm_mday);
    Month.SetText(TodoInputXfer.Month);
    Day.SetText(TodoInputXfer.Day);
    ShowLevel(3);
    ShowDone(0);
    for (const TSpin* s : {&Hour, &Minute, &EndMonth, &EndDay}) s->SetValue(0);
    // A placeholder: with 2 TO-DOs in slots 0 and 1 it is 3, which no item holds. It is not
    // negative, so OK accepts it and assigns the real slot itself.
    TargetSlot = TheDayRecord->TodoCount + 1;
    return;
  }
  Month.SetText(XferText(TodoInputXfer.Month).c_str());
  Day.SetText(XferText(TodoInputXfer.Day).c_str());
  // Packs the texts as hhmm, the form OK stores in Time: "09" and "05" give 905.
  int32_t time = static_cast<int32_t>(Number(XferText(TodoInputXfer.Hour)) * 100 +
                                      Number(XferText(TodoInputXfer.Minute)));
  TargetSlot = FindTodoByTime(DayTodos, TheDayRecord->TodoCount, time);
  // TargetSlot stays negative, so the dialog opens with defaults but OK will refuse to store.
  if (TargetSlot < 0) {
    ShowLevel(3);
    ShowDone(0);
    return;
  }
  TheDayRecord->TodoCursor = static_cast<uint8_t>(TargetSlot);
  const TodoItem& item = DayTodos[TargetSlot];
  Body.SetText(std::string(item.Body, BoundedLength(item.Body, kItemBodySize)).c_str());
  for (int k = 0; k < kItemKeyCount; ++k)
    Keys[k].SetText(std::string(item.Keys[k], BoundedLength(item.Keys[k], kItemKeySize)).c_str());
  ShowLevel(item.Level);
  ShowDone(item.Done);
  // Due packs month and day as mmdd: 1231 splits into 12 and 31.
  EndMonth.SetValue(item.Due / 100);
  EndDay.SetValue(item.Due % 100);
}

void TodoInput::CloseWindow(int retValue) {
  // The texts are copied out before the base class ends the dialog, while the edits can still be
  // read.
  StoreXfer(TodoInputXfer.Hour, Hour.GetEdit().GetText());
  StoreXfer(TodoInputXfer.Minute, Minute.GetEdit().GetText());
  StoreXfer(TodoInputXfer.Title, Title.GetText());
  StoreXfer(TodoInputXfer.Month, Month.GetText());
  StoreXfer(TodoInputXfer.Day, Day.GetText());
  TDialog::CloseWindow(retValue);
}

int TodoInput::Warn(const char* text, UINT buttons) const {
  // Returns the button pressed, which matters only for the midnight question in BNClicked_IDOK.
  return Seam().MessageBox(Handle, text, "警告", buttons | MB_ICONEXCLAMATION);
}

void TodoInput::ShowLevel(int level) const {
  // A level other than 1 or 2 shows as 3.
  Levels.Select(level == 1 ? 0 : level == 2 ? 1 : 2);
}

void TodoInput::ShowDone(int done) const { Decision.Select(done != 0 ? 0 : 1); }

void TodoInput::BNClicked_IDOK() {
  DayRecord& day = *TheDayRecord;
  if (TargetSlot < 0) {
    // The TO-DO to change is not on the loaded day (any more): nothing is stored.
    Warn("変更するTO-DOがこの日にありません");
    CloseWindow(kDialogCancel);
    return;
  }
  // Only a new TO-DO needs a free slot; changing one works on a full day too.
  if (NewMode && day.TodoCount >= kDayItemCount) {
    Warn("TO-DO登録個数は１日当たり１６個までです");
    return;
  }
  day.TodoCursor = static_cast<uint8_t>(TargetSlot);
  long hour = Number(Hour.GetEdit().GetText());
  long minute = Number(Minute.GetEdit().GetText());
  switch (CheckTodoTime(hour, minute)) {
    case TodoTimeCheck::BadHour:
      Warn("ありえない時刻です（開始）");
      return;
    case TodoTimeCheck::BadMinute:
      Warn("ありえない時間です（開始）");
      return;
    case TodoTimeCheck::Midnight:
      // A new TO-DO starts at 0:00, so this time may just be an untouched default and is confirmed
      // first. Any answer but Yes returns to the dialog with nothing stored.
      if (Warn("０時０分の設定は正しいですか", MB_YESNO) != IDYES) return;
      break;
    case TodoTimeCheck::Ok:
      break;
  }
  int32_t time = static_cast<int32_t>(hour * 100 + minute);
  if (TodoTimeTaken(DayTodos, day.TodoCount, day.TodoCursor, time)) {
    Warn("期限時間が他の期限時間と重複してます");
    return;
  }
  // Comes after the last refusal, so the count grows only when the item is really filled: with 2
  // TO-DOs the new one takes slot 2 and the count becomes 3.
  if (NewMode) day.TodoCursor = day.TodoCount++;
  TodoItem& item = DayTodos[day.TodoCursor];
  item.Time = time;
  std::string title = Title.GetText();
  CopyToField(item.Title, sizeof item.Title, title.c_str(), title.size());
  for (int k = 0; k < kItemKeyCount; ++k) {
    std::string key = Keys[k].GetText();
    CopyToField(item.Keys[k], sizeof item.Keys[k], key.c_str(), key.size());
  }
  item.Due = static_cast<int32_t>(EndMonth.GetValue() * 100 + EndDay.GetValue());
  std::string body = Body.GetText();
  CopyToField(item.Body, sizeof item.Body, body.c_str(), body.size());
  // Index 0 is the done button; with neither button checked the TO-DO is stored as not done.
  item.Done = Decision.IsSelected(0) ? 1 : 0;
  // No level checked stores 3.
  item.Level = static_cast<uint8_t>(Levels.GetSelected(2) + 1);
  CloseWindow(kDialogOk);
}

void TodoInput::BNClicked_Cancel() { CloseWindow(kDialogCancel); }

void TodoInput::BNClicked_Help() { ShowDialogHelp(Handle, kHelpKeyword); }

void TodoInput::BNClicked_Paste() {
  // Fills the controls only; the table changes on OK. The date shown and the due month and day
  // keep their values, and TargetSlot still names the same slot.
  const TodoItem& kept = TodoClipboard;
  Hour.SetValue(kept.Time / 100);
  Minute.SetValue(kept.Time % 100);
  Title.SetText(std::string(kept.Title, BoundedLength(kept.Title, kItemTitleSize)).c_str());
  Body.SetText(std::string(kept.Body, BoundedLength(kept.Body, kItemBodySize)).c_str());
  for (int k = 0; k < kItemKeyCount; ++k)
    Keys[k].SetText(std::string(kept.Keys[k], BoundedLength(kept.Keys[k], kItemKeySize)).c_str());
  ShowLevel(kept.Level);
  ShowDone(kept.Done);
}

void TodoInput::EvSpin(UINT id, UINT code) {
  // One handler serves four spins: the one whose scroll bar has this id takes the step, and an id
  // that matches none changes nothing.
  for (const TSpin* s : {&Hour, &Minute, &EndMonth, &EndDay})
    if (s->GetScrollBarId() == static_cast<int>(id)) s->Step(code);
}
