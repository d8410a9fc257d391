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
  // Each direction wraps at its own end: up from above the range starts again at
  // low, down from above it goes one back.
  if (code == SB_LINEUP)
    value = value >= High ? Low : value + 1;
  else if (code == SB_LINEDOWN)
    value = value <= Low ? High : value - 1;
  else
    return false;
  SetValue(value);
  return true;
}
