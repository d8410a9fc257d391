/*
 * Both calls pass their argument on in one message, keeping no copy.
 */
#include "winkit/edit.h"

void TEdit::SetReadOnly(bool readOnly) const { Send(EM_SETREADONLY, readOnly, 0); }

void TEdit::LimitText(int bytes) const { Send(EM_LIMITTEXT, static_cast<WPARAM>(bytes), 0); }
