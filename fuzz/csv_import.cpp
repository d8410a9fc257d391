// The CSV import: any bytes are read as fields, once in one piece and once in
// pieces of every size from 1 to 7 bytes, which must give the same fields; then
// the preview and the records of a column map taken from the first byte. Every
// field is terminated within 255 bytes, every line record stays inside its record,
// and no more records are read than the import takes.
#include <string>
#include <vector>

#include "core/csv_import.h"
#include "fuzz/fuzz_check.h"

namespace {

class PieceSource : public CsvSource {
 public:
  PieceSource(const uint8_t* data, size_t size) : Data(data), Size(size) {}
  size_t Read(unsigned char* buffer, size_t cap) override {
    size_t n = (Calls++ % 7) + 1;
    if (n > cap) n = cap;
    if (n > Size - At) n = Size - At;
    for (size_t i = 0; i < n; ++i) buffer[i] = Data[At + i];
    At += n;
    return n;
  }

 private:
  const uint8_t* Data;
  size_t Size, At = 0, Calls = 0;
};

std::vector<std::string> Fields(CsvSource& source) {
  CsvTokenizer in(source);
  std::vector<std::string> fields;
  char field[kCsvFieldSize + 1];
  for (int r = 0; r != kCsvDataEnd;) {
    r = in.ReadField(field);
    FUZZ_CHECK(IsTerminated(field, sizeof field));
    FUZZ_CHECK(r == kCsvFieldEnd || r == kCsvRecordEnd || r == kCsvDataEnd);
    fields.push_back(std::string(field) + static_cast<char>('0' + r + 1));
  }
  return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CsvMemorySource whole(data, size);
  PieceSource pieces(data, size);
  std::vector<std::string> fields = Fields(whole);
  FUZZ_CHECK(Fields(pieces) == fields);

  CsvMemorySource previewSource(data, size);
  CsvTokenizer preview(previewSource);
  CsvPreview p = PreviewCsv(preview);
  FUZZ_CHECK(p.Columns >= 1 && p.Columns <= fields.size());
  for (const char* sample : p.Samples) FUZZ_CHECK(IsTerminated(sample, kCsvFieldSize + 1));

  CsvColumnMap map{};
  unsigned seed = size ? data[0] : 0;
  for (int k = 0; k < kCsvColumns; ++k) map.Line[k] = static_cast<uint8_t>((seed + k * 5) % (kPersonLineCount + 1));
  CsvMemorySource source(data, size);
  CsvTokenizer in(source);
  CsvRecordAssembler records(map, p.Columns);
  int n = 0;
  for (; n < kCsvRecordLimit && records.Next(in); ++n) {
    for (const MrdLine& line : records.Lines().Line)
      FUZZ_CHECK(line.Length <= kMrdTextSize - 1 && line.Text[line.Length] == 0);
    char name[kPersonTextSize];
    records.Name(name);
    FUZZ_CHECK(IsTerminated(name, sizeof name));
  }
  FUZZ_CHECK(n <= kCsvRecordLimit);
  return 0;
}
