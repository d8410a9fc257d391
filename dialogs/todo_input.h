// The TO-DO entry, dialog 4053: a new TO-DO of the loaded day or a change of one
// of its TO-DOs. It works on the loaded day in memory; the opener saves the day
// file and reads it back after OK.
#pragma once
#include <windows.h>

#include "resources/yavmor_ids.h"
#include "winkit/dialog.h"
#include "winkit/edit.h"
#include "winkit/radio_group.h"
#include "winkit/spin.h"

// The texts the opener fills before the dialog runs; the dialog's close copies
// its controls' texts back. An empty hour means a new TO-DO.
struct TodoInputTransfer {
  char Hour[255];
  char Minute[255];
  char Title[255];
  char Month[255];  // month (1-12) of the loaded day
  char Day[255];    // day of month of the loaded day
};
extern TodoInputTransfer TodoInputXfer;

class TodoInput : public TDialog {
 public:
  TodoInput(TWindow* parent, UINT resourceId = IDD_TODOINPUT);

  void SetupWindow() override;
  // Copies the controls' texts back into TodoInputXfer, then ends the dialog.
  void CloseWindow(int retValue) override;

  // Checks the deadline and stores the TO-DO; closes with 1 when stored.
  void BNClicked_IDOK();
  void BNClicked_Cancel();
  void BNClicked_Help();
  // Fills the controls from the TO-DO kept by the last cut.
  void BNClicked_Paste();
  // The four spins, by scroll bar id and notification code.
  void EvSpin(UINT id, UINT code);

  DECLARE_RESPONSE_TABLE(TodoInput);

 private:
  void ShowLevel(int level) const;
  void ShowDone(int done) const;
  // A warning box in front of the dialog.
  int Warn(const char* text, UINT buttons = MB_OK) const;

  TEdit Title, Month, Day, Body;
  TEdit Keys[4];
  TSpin Hour, Minute, EndMonth, EndDay;
  TRadioGroup Levels;    // levels 1 to 3
  TRadioGroup Decision;  // done, not done
  bool NewMode = true;
  // The slot OK writes: in new mode one past the day's TO-DOs until OK appends;
  // -1 when an edit's time matches no TO-DO of the day.
  int TargetSlot = -1;
};
