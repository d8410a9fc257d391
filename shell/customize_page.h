// What the pages of the customise sheet share: help on F1 at the keyword
// "カスタマイズ", and their switches, which are check boxes stored as 0 or 1.
#pragma once
#include <windows.h>

#include "winkit/property_sheet.h"

class CustomizePage : public TPropertyPage {
 public:
  CustomizePage(TPropertySheet* parent, UINT resourceId) : TPropertyPage(parent, resourceId) {}

 protected:
  // Sets check box id from the DWORD value name: only a stored 0 or 1 changes
  // the box; any other value leaves it as the template made it.
  void ReadSwitch(int id, const char* name) const;
  // Writes the box as 1 when it is checked, 0 otherwise; returns that value.
  DWORD WriteSwitch(int id, const char* name) const;

 private:
  LRESULT EvHelp(WPARAM w, LPARAM l);

  DECLARE_RESPONSE_TABLE(CustomizePage);
};
