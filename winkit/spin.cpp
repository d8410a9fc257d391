#include "winkit/spin.h"

#include <cstdio>
#include <cstdlib>
#include <string>

TSpin::TSpin(TWindow* parent, int editId, int scrollBarId, long low, long high)
    : Edit(parent, editId), ScrollBarId(scrollBarId), Low(low), High(high) {}

long TSpin::GetValue() const {
  std::string text = Edit.GetText();
  return std::strtol(text.c_str(), nullptr, 10);
}

void TSpin::SetValue(long value) const {
  char text[24];
  std::snprintf(text, sizeof text, "%02ld", value);
  Edit.SetText(text);
}

bool TSpin::Step(UINT code) const {
  long value = GetValue();
  if (code == SB_LINEUP)
    ++value;
  else if (code == SB_LINEDOWN)
    --value;
  else
    return false;
  if (value > High) value = Low;
  if (value < Low) value = High;
  SetValue(value);
  return true;
}
