#include "dialogs/todo_list.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/sjis.h"
#include "core/todo_entry.h"
#include "dialogs/todo_input.h"
#include "shell/day_file_bytes.h"
#include "shell/dialog_help.h"
#include "shell/library_file.h"
#include "shell/loaded_day.h"
#include "shell/mirnowllog.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "shell/user_messages.h"
#include "winkit/device_contexts.h"
#include "winkit/gdi.h"
#include "winkit/seam.h"

namespace {

constexpr COLORREF kSelectedBackground = RGB(192, 192, 192);
constexpr COLORREF kBackground = RGB(255, 255, 255);

TodoListDates DatesNow() {
  return {SelectedDate.tm_year, SelectedDate.tm_mon + 1, TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday};
}

void ShowTwoDigits(const TEdit& edit, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  edit.SetText(text);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TodoList, TDialog)
  EV_MESSAGE(WM_DRAWITEM, EvDrawItem),
  EV_MESSAGE(WM_KEYDOWN, EvKeyDown),
  EV_CHILD_NOTIFY(IDC_TL_UNDONE, BN_CLICKED, BNClicked_Undone),
  EV_CHILD_NOTIFY(IDC_TL_LIST, LBN_SELCHANGE, EvSelChange),
  EV_CHILD_NOTIFY(IDC_TL_LIST, LBN_DBLCLK, BNClicked_IDOK),
  EV_CHILD_NOTIFY(IDOK, BN_CLICKED, BNClicked_IDOK),
  EV_CHILD_NOTIFY(IDC_TL_CUT, BN_CLICKED, BNClicked_Cut),
  EV_CHILD_NOTIFY(IDCANCEL, BN_CLICKED, BNClicked_Close),
  EV_CHILD_NOTIFY(IDC_TL_HELP, BN_CLICKED, BNClicked_Help),
END_RESPONSE_TABLE;

TodoList::TodoList(TWindow* parent, UINT resourceId)
    : TDialog(parent, resourceId),
      List(this, IDC_TL_LIST),
      UndoneOnly(this, IDC_TL_UNDONE),
      Year(this, IDC_TL_YEAR),
      Month(this, IDC_TL_MONTH),
      Day(this, IDC_TL_DAY) {}

void TodoList::SetupWindow() {
  TDialog::SetupWindow();
  SetClassIcon(IDI_YAVMOR);
  for (const TEdit* e : {&Year, &Month, &Day}) e->SetReadOnly(true);
  ShowTwoDigits(Year, SelectedDate.tm_year);
  ShowTwoDigits(Month, SelectedDate.tm_mon + 1);
  ShowTwoDigits(Day, SelectedDate.tm_mday);
  HFONT fixed = static_cast<HFONT>(::GetStockObject(SYSTEM_FIXED_FONT));
  ::SendMessageA(List.GetHandle(), WM_SETFONT, reinterpret_cast<WPARAM>(fixed), FALSE);
  // The rows were measured with the dialog's font; they take the list's.
  TClientDC dc(List.GetHandle());
  HGDIOBJ old = ::SelectObject(dc.GetHandle(), fixed);
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(dc.GetHandle(), &metrics);
  ::SelectObject(dc.GetHandle(), old);
  ::SendMessageA(List.GetHandle(), LB_SETITEMHEIGHT, 0, metrics.tmHeight);
  ListBoxSet();
  ShowSelection();
}

void TodoList::ListBoxSet() {
  List.ClearList();
  Count = 0;
  std::memset(Entries, 0, sizeof Entries);
  LibraryRecord library{};
  char listPath[kPathSize];
  char directory[kPathSize];
  LibraryLookup lookup = ReadCurrentLibraryRecord(library, listPath);
  // A D1_LIBNUM past the list's end names no library either.
  if (lookup != LibraryLookup::Found || !LibraryDirectory(library, directory, sizeof directory)) {
    TraceLog->OpenFailed("TodoList::ListBoxSet", "MIRNLIBN32", listPath);
    ReportMissingLibrary(nullptr);
    return;
  }
  TodoListDates dates = DatesNow();
  ScanTodoMonth(dates, UndoneOnly.IsChecked(),
                [&](int day, std::vector<unsigned char>& data) {
                  std::string path = std::string(directory) + "\\" +
                                     TodoListFileName(dates.SelectedYear, dates.SelectedMonth, day);
                  return ReadDayFileBytes(path.c_str(), data);
                },
                Entries, Count, Selection);
  // Owner-drawn rows without strings: each row's item data is its entry's index.
  for (int i = 0; i < Count; ++i) ::SendMessageA(List.GetHandle(), LB_ADDSTRING, 0, i);
}

LRESULT TodoList::EvDrawItem(WPARAM, LPARAM l) {
  const DRAWITEMSTRUCT& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(l);
  if (item.CtlID != IDC_TL_LIST || Count == 0 || item.itemID == static_cast<UINT>(-1)) return TRUE;
  int index = static_cast<int>(item.itemData);
  if (index < 0 || index >= Count) return TRUE;
  const TodoListEntry& entry = Entries[index];
  TDC dc(item.hDC);
  COLORREF background = index == Selection ? kSelectedBackground : kBackground;
  TBrush brush(background);
  dc.FillRect(item.rcItem, brush);
  dc.SetBkMode(OPAQUE);
  dc.SetBkColor(background);
  TodoRowColours colours = TodoRowColoursOf(entry, TodoDeadlineOf(DatesNow(), entry.Day));
  const COLORREF pieceColours[] = {colours.Deadline, colours.EndDate, colours.Title, colours.Level};
  std::vector<std::string> pieces = TodoRowPieces(entry, SelectedDate.tm_mon + 1);
  RECT r = item.rcItem;
  for (size_t i = 0; i < pieces.size(); ++i) {
    dc.SetTextColor(pieceColours[i]);
    // No prefix: an "&" of a title is shown as it is.
    dc.DrawText(pieces[i].c_str(), static_cast<int>(pieces[i].size()), r, DT_LEFT | DT_TOP | DT_NOPREFIX);
    r.left += dc.GetTextExtent(pieces[i].c_str(), static_cast<int>(pieces[i].size())).cx;
  }
  return TRUE;
}

LRESULT TodoList::EvKeyDown(WPARAM key, LPARAM) {
  if (key == VK_UP && Selection > 0) --Selection;
  else if (key == VK_DOWN && Selection < Count - 1) ++Selection;
  else return 0;
  List.SetSelIndex(Selection);
  List.Invalidate();
  return 0;
}

void TodoList::EvSelChange() {
  Selection = List.GetSelIndex();
  List.Invalidate();
}

void TodoList::BNClicked_Undone() {
  ListBoxSet();
  List.SetSelIndex(Selection);
}

void TodoList::SaveOrReopen(WPARAM what) { ::SendMessageA(Parent->GetHandle(), UM_SAVEORREOPEN, what, 0); }

int TodoList::LoadDay(int day) {
  SaveOrReopen(0);
  int before = SelectedDate.tm_mday;
  SelectedDate.tm_mday = day;
  SaveOrReopen(1);
  return before;
}

void TodoList::ShowSelection() {
  List.SetSelIndex(Selection);
  ::SendMessageA(List.GetHandle(), LB_SETTOPINDEX, static_cast<WPARAM>(Selection), 0);
}

void TodoList::RepaintMain() { Parent->Invalidate(); }

void TodoList::BNClicked_IDOK() {
  if (!Selected()) return;
  TodoListEntry& entry = Entries[Selection];
  int before = LoadDay(entry.Day);
  int32_t time = TodoEntryTime(entry);
  bool changed = false;
  // A row whose TO-DO is no longer on its day opens nothing.
  if (FindTodoByTime(DayTodos, TheDayRecord->TodoCount, time) >= 0) {
    std::memset(&TodoInputXfer, 0, sizeof TodoInputXfer);
    std::snprintf(TodoInputXfer.Month, sizeof TodoInputXfer.Month, "%02d", SelectedDate.tm_mon + 1);
    std::snprintf(TodoInputXfer.Day, sizeof TodoInputXfer.Day, "%02d", entry.Day);
    CopyToField(TodoInputXfer.Hour, sizeof TodoInputXfer.Hour, TodoEntryHour(entry).c_str());
    CopyToField(TodoInputXfer.Minute, sizeof TodoInputXfer.Minute, TodoEntryMinute(entry).c_str());
    CopyToField(TodoInputXfer.Title, sizeof TodoInputXfer.Title, entry.Title);
    if (ExecuteDialog(std::make_unique<TodoInput>(this)) == kDialogOk) {
      TodoListEntryFromItem(DayTodos[TheDayRecord->TodoCursor], entry);
      changed = true;
    }
  }
  // Only a changed day is written; a cancel leaves its file as it was.
  if (changed) SaveOrReopen(0);
  SelectedDate.tm_mday = before;
  SaveOrReopen(1);
  RepaintMain();
  List.Invalidate();
}

void TodoList::BNClicked_Cut() {
  if (!Selected()) return;
  int before = LoadDay(Entries[Selection].Day);
  bool cut = CutTodoAt(*TheDayRecord, DayTodos, TodoEntryTime(Entries[Selection]), TodoClipboard);
  if (cut) SaveOrReopen(0);
  SelectedDate.tm_mday = before;
  SaveOrReopen(1);
  if (!cut) return;
  ListBoxSet();
  ShowSelection();
  RepaintMain();
}

void TodoList::BNClicked_Close() { CloseWindow(kDialogCancel); }

void TodoList::BNClicked_Help() { ShowDialogHelp(Handle, "TO-DOリスト"); }
