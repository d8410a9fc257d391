#include "formkit/control.h"

#include "formkit/form.h"

namespace formkit {

TControl::TControl(TForm* form, int id) : Form(form), Window(::GetDlgItem(form->Handle(), id)), ControlId(id) {
  form->AddControl(this);
}

TControl::~TControl() { Form->RemoveControl(this); }

std::string TControl::Text() const {
  int len = ::GetWindowTextLengthA(Window);
  std::string text(static_cast<size_t>(len > 0 ? len : 0) + 1, '\0');
  int got = ::GetWindowTextA(Window, &text[0], len + 1);
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

void TControl::SetText(const char* text) const { ::SetWindowTextA(Window, text); }

TButton::TButton(TForm* form, int id, bool isDefault, bool isCancel)
    : TControl(form, id), Default(isDefault), Cancel(isCancel) {
  if (Default) ::SendMessageA(form->Handle(), DM_SETDEFID, static_cast<WPARAM>(id), 0);
}

void TButton::Notify(UINT code) {
  if (code == BN_CLICKED) Click();
}

void TButton::Click() {
  if (OnClick) OnClick();
}

}  // namespace formkit
