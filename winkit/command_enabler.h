// Offered to the response tables before a menu opens: a command with an enabler
// decides itself, one with a handler and no enabler is enabled, one with neither
// is greyed.
#pragma once
#include <windows.h>

class TCommandEnabler {
 public:
  explicit TCommandEnabler(UINT id) : Id(id) {}
  virtual ~TCommandEnabler() = default;
  // Enables or greys the command.
  virtual void Enable(bool enable = true) { Handled = true; Enabled = enable; }
  // Sets the check mark: 0 unchecked, 1 checked.
  virtual void SetCheck(int state) { Checked = state; }

  const UINT Id;
  bool Handled = false;
  bool Enabled = false;
  int Checked = 0;
};
