/*
 * Lists the persons of the address directory and opens the record dialog on them. Choosing a row
 * searches the directory anew through ForEachPerson, takes the reading from the start of the files
 * and refills the combo box; the other handlers change just the entry concerned.
 * PersonalXfer.Text[0] is the channel to the record dialog: it must hold the name, or be empty for
 * a new record, before Personal is executed, and it holds the saved name after kDialogOk.
 */
#include "addressbook/jinmei_list.h"

#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "addressbook/person_store.h"
#include "addressbook/personal.h"
#include "core/kana_row.h"
#include "core/person_csv.h"
#include "core/sjis.h"
#include "shell/dialog_help.h"
#include "shell/mirnowllog.h"
#include "winkit/record_file.h"
#include "winkit/seam.h"

namespace {

const char kHelpKeyword[] = "アドレス帳";

// The start of a listed person's reading, or false when the file (at path, empty
// when the name names none) is left out.
bool HonbunSearch(const char* name, const char* path, char (&reading)[3]) {
  MrdHeader header;
  PersonValues values;
  // The reading is line 2: the header and two lines are all the list needs.
  PersonRead read = path[0] ? ReadPersonFileStart(path, 2, header, values) : PersonRead::Missing;
  // An empty path counts as Missing and is logged by the name instead; a file without a header is
  // left out with no log line.
  if (read == PersonRead::Missing) {
    TraceLog->Printf("JinmeiList::HonbunSearch:ファイルオープン失敗=%s\n", path[0] ? path : name);
    return false;
  }
  if (read == PersonRead::Empty) return false;
  // For "かとう" these are the two Shift-JIS bytes of か. An empty reading copies its NUL first and so
  // stays empty.
  std::memcpy(reading, values.Text[1], 2);  // two bytes, as the rows compare them
  reading[2] = 0;
  return true;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(JinmeiList, TDialog)
  EV_CHILD_NOTIFY(IDOK, BN_CLICKED, BNClicked_OK),
  EV_CHILD_NOTIFY(IDCANCEL, BN_CLICKED, BNClicked_Cancel),
  EV_COMMAND(IDOK, BNClicked_OK),
  EV_COMMAND(IDCANCEL, BNClicked_Cancel),
  EV_CHILD_NOTIFY(IDC_LIST_ALL, BN_CLICKED, BNClicked_All),
  EV_CHILD_NOTIFY_RANGE(IDC_LIST_ROW_FIRST, IDC_LIST_ROW_LAST, BN_CLICKED, BNClicked_Row),
  EV_CHILD_NOTIFY(IDC_LIST_NAMES, CBN_DBLCLK, CBNDblclk_Name),
  EV_CHILD_NOTIFY(IDC_LIST_NEW, BN_CLICKED, BNClicked_New),
  EV_CHILD_NOTIFY(IDC_LIST_DELETE, BN_CLICKED, BNClicked_Delete),
  EV_CHILD_NOTIFY(IDC_LIST_EXPORT, BN_CLICKED, BNClicked_Export),
  EV_CHILD_NOTIFY(IDC_LIST_HELP, BN_CLICKED, BNClicked_Help),
END_RESPONSE_TABLE;

JinmeiList::JinmeiList(TWindow* parent, UINT resourceId)
    : TDialog(parent, resourceId), Names(this, IDC_LIST_NAMES) {}

void JinmeiList::SetupWindow() {
  TDialog::SetupWindow();
  SetClassIcon(IDI_YAVMOR);
  ListSet(0);
  EnableRows(0);
}

void JinmeiList::EnableRows(int shown) {
  ::EnableWindow(GetItem(IDC_LIST_ALL), shown != 0);
  // Row 1 belongs to the first row button, hence the - 1: EnableRows(3) disables
  // IDC_LIST_ROW_FIRST + 2 and enables the others.
  for (int row = 1; row < kKanaRowCount; ++row)
    ::EnableWindow(GetItem(IDC_LIST_ROW_FIRST + row - 1), shown != row);
}

void JinmeiList::ListSet(int row) {
  // The names first, then the list filled at once.
  std::vector<std::string> names;
  ForEachPerson([&](const char* name, const char* path) {
    char reading[3];
    // The file is read before the row is tested, so one that HonbunSearch leaves out is absent
    // from row 0 as well.
    if (HonbunSearch(name, path, reading) && IsInKanaRow(row, reading)) names.emplace_back(name);
  });
  Names.ClearList();
  Names.AddStrings(names);
}

void JinmeiList::BNClicked_All() {
  ListSet(0);
  EnableRows(0);
}

void JinmeiList::BNClicked_Row(UINT id) {
  // The reverse of the ids in EnableRows: the first row button gives 1, because 0 stands for all
  // persons and has its own handler.
  int row = static_cast<int>(id) - IDC_LIST_ROW_FIRST + 1;
  ListSet(row);
  EnableRows(row);
}

void JinmeiList::BNClicked_OK() {
  std::string name = Names.GetText();
  if (name.empty()) {
    Seam().MessageBox(Handle, "人名が選択されていません", "警告", MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  // Taken before the dialog opens, since the entry to replace is the one it was opened on. With
  // CB_ERR the record still opens by its text, but the list is left as it is.
  int index = Names.GetSelIndex();
  CopyToField(PersonalXfer.Text[0], kPersonTextSize, name.c_str());
  if (ExecuteDialog(std::make_unique<Personal>(this)) == kDialogOk && index != CB_ERR) {
    // Deleting and inserting at the same index keeps a renamed person in place until the next
    // ListSet.
    Names.DeleteString(index);
    Names.InsertString(PersonalXfer.Text[0], index);
  }
  // Brings back the selection that the deletion dropped; -1 selects nothing.
  Names.SetSelIndex(index == CB_ERR ? -1 : index);
}

void JinmeiList::CBNDblclk_Name() { BNClicked_OK(); }

void JinmeiList::BNClicked_New() {
  // An empty text 1 makes Personal start with blank edits and read no file.
  PersonalXfer.Text[0][0] = 0;
  if (ExecuteDialog(std::make_unique<Personal>(this)) == kDialogOk) Names.AddString(PersonalXfer.Text[0]);
}

void JinmeiList::BNClicked_Delete() {
  int index = Names.GetSelIndex();
  if (index == CB_ERR) return;
  char path[kPathSize];
  // The path is built from the entry's text, so this must come before the entry is removed; a text
  // that gives no path deletes no file.
  if (PersonFilePath(Names.GetString(index).c_str(), path)) ::DeleteFileA(path);
  Names.DeleteString(index);
}

void JinmeiList::BNClicked_Export() {
  std::string csv;
  // Goes through the whole directory, whatever row is shown. The files are read in full here,
  // since a line of the export takes all the values; those that do not load are left out.
  ForEachPerson([&](const char*, const char* path) {
    MrdHeader header;
    PersonValues values;
    if (path[0] && ReadPersonFile(path, header, values) == PersonRead::Loaded)
      csv += PersonCsvLine(values);
  });
  char path[kPathSize];
  if (DataFilePath("YVJINMEI.CSV", path) && WriteRecordFile(path, std::vector<unsigned char>(csv.begin(), csv.end())) == FileWrite::Written)
    return;
  TraceLog->Printf("JinmeiList::BNClicked_Export:ファイル作成失敗=%s\n", path);
  Seam().MessageBox(Handle, "YVJINMEI.CSVを書き込めませんでした", "警告", MB_ICONEXCLAMATION | MB_OK);
}

void JinmeiList::BNClicked_Help() { ShowDialogHelp(Handle, kHelpKeyword); }

void JinmeiList::BNClicked_Cancel() { CloseWindow(kDialogCancel); }
