#include "formkit/drive_combo_box.h"

#include <cstdio>

#include "formkit/directory_list_box.h"

namespace formkit {

namespace {

// The volume label of a fixed drive; removable drives are not asked, so that an
// empty drive is not touched before the user chooses it.
void VolumeLabel(char letter, char* label, DWORD cap) {
  label[0] = 0;
  char root[4] = {letter, ':', '\\', 0};
  UINT type = ::GetDriveTypeA(root);
  if (type != DRIVE_FIXED && type != DRIVE_RAMDISK) return;
  if (!::GetVolumeInformationA(root, label, cap, nullptr, nullptr, nullptr, nullptr, 0)) label[0] = 0;
}

}  // namespace

TDriveComboBox::TDriveComboBox(TForm* form, int id) : TControl(form, id) {
  DWORD drives = ::GetLogicalDrives();
  for (int d = 0; d < 26; ++d) {
    if (!(drives & (1u << d))) continue;
    char letter = static_cast<char>('A' + d);
    char label[MAX_PATH + 1];
    VolumeLabel(letter, label, sizeof label);
    char text[MAX_PATH + 16];
    std::snprintf(text, sizeof text, label[0] ? "%c: [%s]" : "%c:", letter - 'A' + 'a', label);
    LRESULT at = ::SendMessageA(Window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (at >= 0) ::SendMessageA(Window, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(letter));
  }
  char here[MAX_PATH] = "";
  ::GetCurrentDirectoryA(sizeof here, here);
  if (here[1] == ':') ShowDrive(here[0] >= 'a' ? static_cast<char>(here[0] - 'a' + 'A') : here[0]);
}

void TDriveComboBox::Notify(UINT code) {
  if (code == CBN_SELCHANGE && OnChange) OnChange();
}

void TDriveComboBox::SetDirList(TDirectoryListBox* list) {
  list->DriveCombo = this;
  if (list->Drive()) ShowDrive(list->Drive());
}

char TDriveComboBox::Drive() const {
  LRESULT at = ::SendMessageA(Window, CB_GETCURSEL, 0, 0);
  if (at < 0) return 0;
  return static_cast<char>(::SendMessageA(Window, CB_GETITEMDATA, static_cast<WPARAM>(at), 0));
}

void TDriveComboBox::ShowDrive(char letter) const {
  LRESULT n = ::SendMessageA(Window, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; ++i)
    if (static_cast<char>(::SendMessageA(Window, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == letter) {
      ::SendMessageA(Window, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
      return;
    }
}

}  // namespace formkit
