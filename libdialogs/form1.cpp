/*
 * Wires the directory chooser's controls to their handlers and turns its buttons into a result. OK
 * and Cancel set Result before closing; RunDirset reads it once ShowModal returns, and takes the
 * chosen directory straight from DirectoryListBox1.
 */
#include "libdialogs/form1.h"

#include "libdialogs/drive_change.h"
#include "resources/quorvelp_ids.h"
#include "winkit/seam.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
    : TForm("TFORM1"),
      DriveComboBox1(this, IDC_F1_DRIVE),
      DirectoryListBox1(this, IDC_F1_DIRS, 16),
      Button1(this, IDC_F1_OK, true, false),
      Button2(this, IDC_F1_CANCEL, false, true),
      Button3(this, IDC_F1_HELP) {
  DriveComboBox1.SetDirList(&DirectoryListBox1);
  // The handlers capture this, so the form must stay at one address while its controls live.
  DriveComboBox1.OnChange = [this] { DriveComboBox1Change(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
}

void TForm1::Button1Click() {
  Result = 1;
  Close(IDOK);
}

void TForm1::Button2Click() {
  Result = 0;
  Close(IDCANCEL);
}

void TForm1::Button3Click() {
  Seam().WinHelp(Handle(), HelpFile.c_str(), HELP_KEY, reinterpret_cast<ULONG_PTR>(HelpKeyword.c_str()));
}

void TForm1::DriveComboBox1Change() { DriveChangeWithRetry(Handle(), DriveComboBox1, DirectoryListBox1); }
