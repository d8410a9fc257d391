#include "winkit/check_box.h"

UINT TCheckBox::GetCheck() const { return static_cast<UINT>(Send(BM_GETCHECK)); }

void TCheckBox::SetCheck(UINT state) const { Send(BM_SETCHECK, state, 0); }
