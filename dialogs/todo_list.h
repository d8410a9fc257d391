// The month TO-DO list: every TO-DO of the selected month's day files in one
// owner-drawn list, coloured by deadline. A TO-DO is opened in the TO-DO entry or
// cut into TodoClipboard on its own day, which the main window saves and reopens
// when asked with UM_SAVEORREOPEN.
#pragma once
#include "core/todo_month.h"
#include "resources/yavmor_ids.h"
#include "winkit/check_box.h"
#include "winkit/dialog.h"
#include "winkit/edit.h"
#include "winkit/list_box.h"

class TodoList : public TDialog {
 public:
  // parent is the main window: it receives UM_SAVEORREOPEN.
  TodoList(TWindow* parent, UINT resourceId = IDD_TODOLIST);

  // The date edits, the list's font and the first scan; the list then selects
  // and shows the selection index.
  void SetupWindow() override;
  // Collects the entries of days 1 to 31 of the selected month into the list.
  void ListBoxSet();
  LRESULT EvDrawItem(WPARAM, LPARAM);
  LRESULT EvKeyDown(WPARAM, LPARAM);
  void EvSelChange();
  void BNClicked_Undone();
  // Opens the selected TO-DO in the TO-DO entry on its day.
  void BNClicked_IDOK();
  // Moves the selected TO-DO from its day into TodoClipboard.
  void BNClicked_Cut();
  void BNClicked_Close();
  void BNClicked_Help();

  int GetCount() const { return Count; }
  int GetSelection() const { return Selection; }
  const TodoListEntry& GetEntry(int index) const { return Entries[index]; }

  DECLARE_RESPONSE_TABLE(TodoList);

 private:
  bool Selected() const { return Selection >= 0 && Selection < Count; }
  // Sends UM_SAVEORREOPEN to the main window: 0 saves the loaded day, 1 opens
  // the day of SelectedDate.
  void SaveOrReopen(WPARAM what);
  // Loads the day of month day (the loaded one saved first); answers the day
  // that was selected before.
  int LoadDay(int day);
  // Selects the selection index in the list and scrolls it to the top.
  void ShowSelection();
  void RepaintMain();

  TListBox List;
  TCheckBox UndoneOnly;
  TEdit Year, Month, Day;
  TodoListEntry Entries[kTodoListSize] = {};
  int Count = 0;
  int Selection = -1;
};
