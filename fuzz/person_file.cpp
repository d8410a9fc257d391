// The person file: any bytes are read as a header and twelve values; every value
// must be terminated within its field, the file written from them is 3328 bytes
// with every line inside its record, and writing what that file reads back gives
// the same bytes again. The reading's kana row and the CSV line follow from it.
#include <algorithm>
#include <string>
#include <vector>

#include "core/kana_row.h"
#include "core/person_csv.h"
#include "core/person_file.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MrdHeader header;
  PersonValues values;
  if (!DecodePersonFile(data, size, header, values)) {
    FUZZ_CHECK(size == 0);
    return 0;
  }
  for (const char* value : values.Text) FUZZ_CHECK(IsTerminated(value, kPersonTextSize));

  PersonLines lines = MakePersonLines(values);
  for (int i = 0; i < kPersonLineCount; ++i) {
    const MrdLine& line = lines.Line[i];
    FUZZ_CHECK(line.Length <= kMrdTextSize - 1 && line.Text[line.Length] == 0 && line.LineEnd == 1);
  }
  std::vector<unsigned char> first = EncodePersonFile(header, lines);
  FUZZ_CHECK(first.size() == kPersonFileSize);
  MrdHeader header2;
  PersonValues again;
  FUZZ_CHECK(DecodePersonFile(first.data(), first.size(), header2, again));
  FUZZ_CHECK(EncodePersonFile(header2, MakePersonLines(again)) == first);

  int row = KanaRowOf(values.Text[1]);
  FUZZ_CHECK(row >= 0 && row < kKanaRowCount);
  std::string csv = PersonCsvLine(values);
  FUZZ_CHECK(csv.size() >= 13 && csv.compare(csv.size() - 2, 2, "\r\n") == 0);
  return 0;
}
