/*
 * Previews a CSV file's first record and assembles person records from its fields. The column
 * count given to CsvRecordAssembler, not the line ends, decides where a record stops: with 3
 * columns, the lines "a,b" and "c,d" give a first record of a, b, c.
 */
#include "core/csv_import.h"

#include <cstring>

#include "core/leading_number.h"

CsvColumnMap MakeCsvColumnMap(const bool (&checked)[kCsvColumns], const char* const (&numbers)[kCsvColumns]) {
  CsvColumnMap map{};
  for (int k = 0; k < kCsvColumns; ++k) {
    // Read before the check mark is looked at, so unchecked columns need a valid string too.
    int32_t n = LeadingNumber(numbers[k], std::strlen(numbers[k]));
    if (checked[k] && n >= 1 && n <= kPersonLineCount) map.Line[k] = static_cast<uint8_t>(n);
  }
  return map;
}

CsvPreview PreviewCsv(CsvTokenizer& in) {
  CsvPreview preview;
  char field[kCsvFieldSize + 1];
  for (;;) {
    int result = in.ReadField(field);
    if (preview.Columns < kCsvColumns) std::memcpy(preview.Samples[preview.Columns], field, sizeof field);
    ++preview.Columns;
    if (result != kCsvFieldEnd) return preview;
  }
}

CsvRecordAssembler::CsvRecordAssembler(const CsvColumnMap& map, size_t columns) : Map(map), Columns(columns) {
  std::memset(&Current, 0, sizeof Current);
}

void CsvRecordAssembler::Store(size_t column, const char* field) {
  if (column >= kCsvColumns || Map.Line[column] == 0) return;
  // When two columns map to the same line, the later one wins.
  Current.Line[Map.Line[column] - 1] = MakePersonLine(Map.Line[column], field);
}

bool CsvRecordAssembler::Next(CsvTokenizer& in) {
  if (Ended || Columns == 0) return false;
  char field[kCsvFieldSize + 1];
  for (size_t j = 0; j < Columns; ++j) {
    if (in.ReadField(field) != kCsvDataEnd) {
      Store(j, field);
      continue;
    }
    Ended = true;
    // The usual end after a final CR LF; Current still holds the previous record.
    if (j == 0 && in.LastFieldBytes() == 0) return false;
    Store(j, field);
    // Current is not cleared between records, so unread columns must be emptied or they would keep
    // the previous record's values.
    for (size_t rest = j + 1; rest < Columns && rest < kCsvColumns; ++rest) Store(rest, "");
    return true;
  }
  return true;
}

void CsvRecordAssembler::Name(char (&out)[kPersonTextSize]) const { PersonValueOf(Current.Line[0], 1, out); }
