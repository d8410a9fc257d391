// The address import (dialog 7500 "アドレス移入"): previews the first record of a
// comma-separated file in 28 rows, lets the user map its columns to the lines of
// a person file, then writes one person file per record of the whole file.
#pragma once
#include <cstdint>
#include <memory>

#include "addressbook/csv_file.h"
#include "core/csv_import.h"
#include "resources/yavmor_ids.h"
#include "shell/data_path.h"
#include "winkit/dialog.h"

// The controls' contents, kept for the whole run: each opening shows the check
// marks, samples and field numbers the last one closed with.
struct InyuTransfer {
  uint16_t Check[kCsvColumns];
  char Sample[kCsvColumns][kCsvFieldSize];
  char FieldNumber[kCsvColumns][kCsvFieldSize];
};
static_assert(sizeof(InyuTransfer) == 14336, "the import dialog's transfer record");
extern InyuTransfer InyuXfer;

class Inyu : public TDialog {
 public:
  explicit Inyu(TWindow* parent, UINT resourceId = IDD_INYU);

  // Fills the controls from InyuXfer and asks for the file at once.
  void SetupWindow() override;
  // Every close hands the controls' contents back to InyuXfer.
  void CloseWindow(int retValue) override;

  // "移入ﾌｧｲﾙ選択": chooses the file and shows the fields of its first record; a
  // file that does not open leaves no file chosen and no sample shown.
  void BNClicked_FileSelect();
  // "ＯＫ": imports every record of the chosen file, closes with 1.
  void BNClicked_OK();
  void BNClicked_Cancel();
  void BNClicked_Help();

  DECLARE_RESPONSE_TABLE(Inyu);

 private:
  enum CsvReadMode { kCsvOpen, kCsvClose };
  // Opens the chosen file for its fields from the start (false, logged, when it
  // does not open; the fields then read as no data), or closes it.
  bool Csv_Read(CsvReadMode mode);
  // The column map of the check boxes and field numbers shown.
  CsvColumnMap ColumnMap();

  char Path[kPathSize] = "";
  size_t Columns = 0;  // fields of the first record
  std::unique_ptr<CsvFile> File;
  std::unique_ptr<CsvTokenizer> Fields;
};
