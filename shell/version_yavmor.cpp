/*
 * Gives the About dialog the program's icon once the base class has set it up.
 */
#include "shell/version_yavmor.h"

void VersionYavmor::SetupWindow() {
  TDialog::SetupWindow();
  SetClassIcon(IDI_YAVMOR);
}
