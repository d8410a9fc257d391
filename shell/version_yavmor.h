// The About box, dialog 8008: the product's title and version, the rights notice
// and the program icon. OK and Esc close it; it reads and stores nothing.
#pragma once
#include "resources/yavmor_ids.h"
#include "winkit/dialog.h"

class VersionYavmor : public TDialog {
 public:
  explicit VersionYavmor(TWindow* parent, UINT resourceId = IDD_VERSION) : TDialog(parent, resourceId) {}

  void SetupWindow() override;
};
