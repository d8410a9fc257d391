/*
 * Runs the import dialog: setting it up asks for a file at once, reads it through a tokenizer for
 * the preview and closes it again. OK opens the same path a second time, so that the records come
 * from the start, and writes a person file for the named records, with the column map taken from
 * the controls. Path ties the two passes together: while it is empty no file is chosen, and OK
 * merely closes. InyuXfer carries the controls' contents from one opening to the next.
 */
#include "addressbook/inyu.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "addressbook/person_store.h"
#include "core/sjis.h"
#include "shell/dialog_help.h"
#include "shell/mirnowllog.h"
#include "shell/open_dialog.h"
#include "winkit/check_box.h"
#include "winkit/edit.h"
#include "winkit/seam.h"

InyuTransfer InyuXfer;

namespace {

const char kHelpKeyword[] = "アドレス帳";
const char kCsvFilter[] = "CSV files(*.CSV)\0*.CSV\0";
// With its NUL a full edit takes 255 bytes, the field size behind the asserted 28 * (2 + 2 * 255)
// = 14336 bytes of InyuTransfer.
constexpr int kEditBytes = 254;

int CheckId(int column) { return IDC_INYU_CHECK_FIRST + column; }
int SampleId(int column) { return IDC_INYU_SAMPLE_FIRST + column; }
int FieldNumberId(int column) { return IDC_INYU_FIELD_FIRST + column; }

}  // namespace

DEFINE_RESPONSE_TABLE1(Inyu, TDialog)
  EV_CHILD_NOTIFY(IDOK, BN_CLICKED, BNClicked_OK),
  EV_CHILD_NOTIFY(IDCANCEL, BN_CLICKED, BNClicked_Cancel),
  EV_COMMAND(IDOK, BNClicked_OK),
  EV_COMMAND(IDCANCEL, BNClicked_Cancel),
  EV_CHILD_NOTIFY(IDC_INYU_SELECT, BN_CLICKED, BNClicked_FileSelect),
  EV_CHILD_NOTIFY(IDC_INYU_HELP, BN_CLICKED, BNClicked_Help),
END_RESPONSE_TABLE;

Inyu::Inyu(TWindow* parent, UINT resourceId) : TDialog(parent, resourceId) {}

void Inyu::SetupWindow() {
  TDialog::SetupWindow();
  for (int k = 0; k < kCsvColumns; ++k) {
    TCheckBox(this, CheckId(k)).SetCheck(InyuXfer.Check[k] == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED);
    TEdit sample(this, SampleId(k)), number(this, FieldNumberId(k));
    sample.LimitText(kEditBytes);
    number.LimitText(kEditBytes);
    sample.SetText(InyuXfer.Sample[k]);
    number.SetText(InyuXfer.FieldNumber[k]);
  }
  SetClassIcon(IDI_YAVMOR);
  // Comes after the restored texts are set, so that the samples of the file chosen now replace
  // them.
  BNClicked_FileSelect();
}

void Inyu::CloseWindow(int retValue) {
  // The controls can be read only while the window exists, so this runs before the base class
  // closes it; without a handle InyuXfer keeps what it had.
  if (Handle)
    for (int k = 0; k < kCsvColumns; ++k) {
      InyuXfer.Check[k] = static_cast<uint16_t>(TCheckBox(this, CheckId(k)).GetCheck());
      CopyToField(InyuXfer.Sample[k], kCsvFieldSize, TEdit(this, SampleId(k)).GetText().c_str());
      CopyToField(InyuXfer.FieldNumber[k], kCsvFieldSize, TEdit(this, FieldNumberId(k)).GetText().c_str());
    }
  TDialog::CloseWindow(retValue);
}

bool Inyu::Csv_Read(CsvReadMode mode) {
  // Fields reads from *File and so goes first. The old handle must be closed before the open
  // below: files are opened without sharing, so a second open of the same file would fail.
  Fields.reset();
  File.reset();
  if (mode == kCsvClose) return true;
  File = std::make_unique<CsvFile>(Path);
  Fields = std::make_unique<CsvTokenizer>(*File);
  if (File->Handle() != INVALID_HANDLE_VALUE) return true;
  TraceLog->Printf("Inyu::Csv_Read:ファイルオープン失敗\n");
  TraceLog->Printf("Inyu::Csv_Read:filename=%s ret=%d\n", Path, -1);
  return false;
}

void Inyu::BNClicked_FileSelect() {
  Path[0] = 0;
  OpenDialog chooser;
  if (chooser.Execute(Handle, Path, "移入ファイルの選択", kCsvFilter) != kDialogOk) return;
  if (!Csv_Read(kCsvOpen)) {
    Csv_Read(kCsvClose);
    // Nothing of an earlier file may stay to be imported under this file's name:
    // no file is chosen and no sample shows.
    Path[0] = 0;
    Columns = 0;
    for (int k = 0; k < kCsvColumns; ++k) TEdit(this, SampleId(k)).SetText("");
    return;
  }
  CsvPreview preview = PreviewCsv(*Fields);
  // The preview has used up part of the data, and the open handle would bar others from the file
  // while the dialog waits; OK opens it anew.
  Csv_Read(kCsvClose);
  Columns = preview.Columns;
  for (size_t k = 0; k < Columns && k < kCsvColumns; ++k)
    TEdit(this, SampleId(static_cast<int>(k))).SetText(preview.Samples[k]);
}

CsvColumnMap Inyu::ColumnMap() {
  bool checked[kCsvColumns];
  // GetText returns a temporary; texts keeps the strings alive while numbers points into them.
  std::string texts[kCsvColumns];
  const char* numbers[kCsvColumns];
  for (int k = 0; k < kCsvColumns; ++k) {
    checked[k] = TCheckBox(this, CheckId(k)).IsChecked();
    texts[k] = TEdit(this, FieldNumberId(k)).GetText();
    numbers[k] = texts[k].c_str();
  }
  return MakeCsvColumnMap(checked, numbers);
}

void Inyu::BNClicked_OK() {
  CsvColumnMap map = ColumnMap();
  int refused = 0;
  if (Path[0] && Csv_Read(kCsvOpen)) {
    CsvRecordAssembler records(map, Columns);
    // n advances for nameless and refused records too, so they count toward kCsvRecordLimit.
    for (int n = 0; n < kCsvRecordLimit && records.Next(*Fields); ++n) {
      char name[kPersonTextSize];
      records.Name(name);
      if (!name[0]) continue;
      // A name that cannot be a file's name in the address directory (a path,
      // a device) is not imported: no field of the file chooses where to write.
      char path[kPathSize];
      if (!PersonFilePath(name, path)) {
        TraceLog->Printf("Inyu::BNClicked_OK:ファイル名に使えない人名=%s\n", name);
        ++refused;
        continue;
      }
      // A later record with the same name writes to the same path, so the last one wins.
      if (!WritePersonFile(path, NewPersonHeader(name, StampNow()), records.Lines())) {
        TraceLog->Printf("Inyu::BNClicked_OK:ファイル作成失敗=%s\n", path);
        ++refused;
      }
    }
  }
  Csv_Read(kCsvClose);
  if (refused) {
    char text[160];
    std::snprintf(text, sizeof text, "%d件の人名は移入できませんでした。\nファイル名に使えない氏名か、書き込めないファイルです。",
                  refused);
    Seam().MessageBox(Handle, text, "警告", MB_ICONEXCLAMATION | MB_OK);
  }
  CloseWindow(kDialogOk);
}

void Inyu::BNClicked_Cancel() { CloseWindow(kDialogCancel); }

void Inyu::BNClicked_Help() { ShowDialogHelp(Handle, kHelpKeyword); }
