// The address import: which person-file line each CSV column fills, the preview
// of the first record, and the records assembled from the fields.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/csv_tokenizer.h"
#include "core/person_file.h"

constexpr int kCsvColumns = 28;       // columns the dialog shows and can map
constexpr int kCsvRecordLimit = 256;  // records read by one import

// For each column 1..28: 0 when it is not imported, else the line 1..12 it fills.
struct CsvColumnMap {
  uint8_t Line[kCsvColumns];
};

// Column k is imported when it is checked and its field number, read as a leading
// decimal integer, is 1..12.
CsvColumnMap MakeCsvColumnMap(const bool (&checked)[kCsvColumns], const char* const (&numbers)[kCsvColumns]);

// The first record of a file: its field count and its first 28 fields.
struct CsvPreview {
  size_t Columns = 0;  // fields up to the first line end or the end of the data
  char Samples[kCsvColumns][kCsvFieldSize + 1] = {};
};
CsvPreview PreviewCsv(CsvTokenizer& in);

// Records of `columns` fields each, counted across line ends, mapped into the
// twelve line records. Lines no column fills stay all zero.
class CsvRecordAssembler {
 public:
  CsvRecordAssembler(const CsvColumnMap& map, size_t columns);

  // Reads the next record into Lines(). False when the data end before a byte of
  // the record was read; a record cut short by the end of the data is completed
  // with empty fields and returned, and the next call gives false.
  bool Next(CsvTokenizer& in);
  const PersonLines& Lines() const { return Current; }
  // The name of the record just read (the value of line 1), empty when none.
  void Name(char (&out)[kPersonTextSize]) const;

 private:
  void Store(size_t column, const char* field);

  CsvColumnMap Map;
  size_t Columns;
  bool Ended = false;
  PersonLines Current;
};
