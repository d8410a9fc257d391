// The customise sheet "カスタマイズ": a modal property sheet whose pages the
// opener makes with the sheet as their parent.
#pragma once
#include "winkit/property_sheet.h"

class MenuDefSht : public TPropertySheet {
 public:
  MenuDefSht(TWindow* parent, const char* title) : TPropertySheet(parent, title, 0, false, PSH_DEFAULT) {}
};
