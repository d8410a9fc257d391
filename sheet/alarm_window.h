// The alarm pop-up: a modeless dialog with the title of the item alarm that
// fired last. The object lives on; its window comes and goes with the alarms.
#pragma once
#include "resources/yavmor_ids.h"
#include "winkit/dialog.h"

constexpr size_t kAlarmTextSize = 255;
extern char AlarmText[kAlarmTextSize];  // the title of the last item alarm

class AlarmWindow : public TDialog {
 public:
  explicit AlarmWindow(TWindow* parent, UINT resourceId = IDD_ALARM);

  // Shows or hides the window, then puts AlarmText into its edit.
  void ShowWindow(int cmdShow);
  // OK stops the alarm's sound (command 7004 to the main window) and closes.
  void BNClicked_IDOK();

  DECLARE_RESPONSE_TABLE(AlarmWindow);

 protected:
  void SetupWindow() override;
};
