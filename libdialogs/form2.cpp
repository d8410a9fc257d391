/*
 * Edits a list of library directories held in the caller's buffers and keeps the list box in step
 * with it. TakeOver must run before the form is shown; from then on a row number in ListBox1 is
 * also the index in Entries, and the handlers rely on that. Registering starts in Button1Click,
 * which either adds the directory shown or creates a new sub-directory first; both ways end in
 * ShowAppended. Additions and deletions take effect at once, so closing the form does not undo
 * them.
 */
#include "libdialogs/form2.h"

#include "formkit/application.h"
#include "libdialogs/drive_change.h"
#include "resources/quorvelp_ids.h"
#include "winkit/seam.h"

TForm2* Form2 = nullptr;

namespace {

// A refusal: owned by no window, as the editor has always shown them.
void Refuse(const char* text) { Seam().MessageBox(nullptr, text, "警告", MB_OK | MB_ICONEXCLAMATION); }

}  // namespace

TForm2::TForm2()
    : TForm("TFORM2"),
      DriveComboBox1(this, IDC_F2_DRIVE),
      DirectoryListBox1(this, IDC_F2_DIRS, 16),
      Label1(this, IDC_F2_LABEL),
      Edit1(this, IDC_F2_NEWDIR),
      Edit2(this, IDC_F2_TITLE),
      ListBox1(this, IDC_F2_LIST, 12),
      Button1(this, IDC_F2_REGISTER, true, false),
      Button2(this, IDC_F2_CLOSE, false, true),
      Button3(this, IDC_F2_HELP),
      Button4(this, IDC_F2_DELETE) {
  DriveComboBox1.SetDirList(&DirectoryListBox1);
  ::SendMessageA(Edit1.Handle(), EM_LIMITTEXT, kLibraryPathMax, 0);
  DriveComboBox1.OnChange = [this] { DriveComboBox1Change(); };
  ListBox1.OnClick = [this] { OnClickAction(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  Button4.OnClick = [this] { Button4Click(); };
}

void TForm2::TakeOver(const char* listTitle, char** dirs, char** names, int count, int current) {
  Entries = LibraryEntries(dirs, names, count, current);
  Edit2.SetText(listTitle);
  Edit1.Clear();
  ListBox1.Clear();
  // Runs to Entries.Count(), not to the count passed in, so that rows and entries match.
  for (int i = 0; i < Entries.Count(); ++i) ListBox1.Add(Entries.Name(i));
  char dir[kLibraryPathMax + 1];
  // A current library that cannot be shown leaves the list where it is, with the
  // entry still selected, so that it can be deleted or another one chosen.
  if (Entries.HasSelection()) {
    ListBox1.SetItemIndex(Entries.Selected());
    if (Entries.Directory(Entries.Selected(), dir, sizeof dir)) DirectoryListBox1.SetDirectory(dir);
  } else {
    ListBox1.SetItemIndex(-1);
    DirectoryListBox1.SetDirectory("\\");
  }
}

void TForm2::OnClickAction() {
  int at = ListBox1.ItemIndex();
  if (at < 0 || at >= Entries.Count()) return;
  // Selected before the directory is tried, so an entry whose directory cannot be shown can still
  // be deleted.
  Entries.Select(at);
  char dir[kLibraryPathMax + 1];
  // A path that Entries cannot deliver is reported as ERROR_BAD_PATHNAME, through the same call as
  // a failing SetDirectory.
  DWORD error = Entries.Directory(at, dir, sizeof dir) ? DirectoryListBox1.SetDirectory(dir) : ERROR_BAD_PATHNAME;
  if (error) formkit::Application->ReportIoError(Handle(), error);
}

void TForm2::Button1Click() {
  std::string shown = DirectoryListBox1.Directory();
  std::string typed = Edit1.Text();
  if (typed.empty())
    RegisterShown(shown);
  else
    RegisterNew(shown, typed);
}

void TForm2::RegisterShown(const std::string& shown) {
  switch (Entries.RegisterShown(shown.c_str())) {
    case LibraryRegister::Root:
      Refuse("最上位階層は登録できません");
      return;
    case LibraryRegister::Duplicate:
      Refuse("同一名が存在します");
      return;
    case LibraryRegister::Added:
      ShowAppended();
      return;
    case LibraryRegister::Full:          // the hundred buffers are used
    case LibraryRegister::CannotCreate:  // the list never shows a path this long
      return;
  }
}

void TForm2::RegisterNew(const std::string& shown, const std::string& typed) {
  char path[kLibraryPathMax + 1];
  // PrepareNew supplies the path; the entry is appended only once the directory exists, so a
  // failed creation leaves the list unchanged. Added here means carry on, not that an entry was
  // stored.
  switch (Entries.PrepareNew(shown.c_str(), typed.c_str(), path, sizeof path)) {
    case LibraryRegister::Duplicate:
      Refuse("同一名が存在します");
      return;
    case LibraryRegister::Full:
    case LibraryRegister::Root:
      return;
    case LibraryRegister::CannotCreate:
      Refuse("ディレクトリ作成に失敗しました");
      return;
    case LibraryRegister::Added:
      break;
  }
  // Also fails when the directory already exists; such a sub-directory is registered by showing it
  // and leaving Edit1 empty.
  if (!::CreateDirectoryA(path, nullptr)) {
    Refuse("ディレクトリ作成に失敗しました");
    return;
  }
  Entries.AppendCreated(shown.c_str(), typed.c_str());
  ShowAppended();
  DirectoryListBox1.SetDirectory(path);
}

void TForm2::ShowAppended() {
  int at = ListBox1.Add(Entries.Name(Entries.Count() - 1));
  ListBox1.SetItemIndex(at);
  Changed = 1;
}

void TForm2::Button4Click() {
  // Read before DeleteSelected, which may change the selection, since the list box must lose the
  // same row. With four entries and row 2 selected, row 2 goes, three remain and row 0 is
  // selected.
  int at = Entries.Selected();
  if (!Entries.DeleteSelected()) return;
  ListBox1.Delete(at);
  ListBox1.SetItemIndex(Entries.Count() > 0 ? 0 : -1);
  char dir[kLibraryPathMax + 1];
  if (Entries.Count() > 0 && Entries.Directory(0, dir, sizeof dir))
    if (DWORD error = DirectoryListBox1.SetDirectory(dir)) formkit::Application->ReportIoError(Handle(), error);
  Changed = 1;
}

void TForm2::Button2Click() { Close(IDCANCEL); }

void TForm2::Button3Click() {
  Seam().WinHelp(Handle(), HelpFile.c_str(), HELP_KEY, reinterpret_cast<ULONG_PTR>(HelpKeyword.c_str()));
}

void TForm2::DriveComboBox1Change() { DriveChangeWithRetry(Handle(), DriveComboBox1, DirectoryListBox1); }
