// Fields of a comma-separated file, read from any byte source through a buffer.
// A carriage return ends the field and the record and takes the byte after it
// along (the line feed of CR LF); a comma ends the field; double quotes are
// dropped wherever they stand and mean nothing else; a lone line feed is text.
// Bytes are not read as characters: Shift-JIS passes unchanged.
#pragma once
#include <cstddef>

constexpr size_t kCsvFieldSize = 255;  // bytes kept of a field; the rest is read and dropped

enum CsvResult {
  kCsvFieldEnd = 1,   // a comma
  kCsvRecordEnd = 2,  // a carriage return
  kCsvDataEnd = -1,   // no more bytes
};

// Where the bytes come from.
class CsvSource {
 public:
  virtual ~CsvSource() = default;
  // Up to cap bytes into buffer; 0 at the end of the data.
  virtual size_t Read(unsigned char* buffer, size_t cap) = 0;
};

// A source over bytes in memory.
class CsvMemorySource : public CsvSource {
 public:
  CsvMemorySource(const unsigned char* data, size_t size) : Data(data), Size(size) {}
  size_t Read(unsigned char* buffer, size_t cap) override;

 private:
  const unsigned char* Data;
  size_t Size;
  size_t At = 0;
};

class CsvTokenizer {
 public:
  explicit CsvTokenizer(CsvSource& source) : Source(source) {}
  CsvTokenizer(const CsvTokenizer&) = delete;
  CsvTokenizer& operator=(const CsvTokenizer&) = delete;

  // The next field into field (at most 255 bytes, NUL-terminated) and how it ended.
  int ReadField(char (&field)[kCsvFieldSize + 1]);
  // Bytes the last ReadField took from the source, the dropped ones included.
  size_t LastFieldBytes() const { return FieldBytes; }

 private:
  // The next byte, or -1 at the end of the data.
  int Next();

  CsvSource& Source;
  unsigned char Buffer[4096];
  size_t Filled = 0;
  size_t At = 0;
  bool Ended = false;
  size_t FieldBytes = 0;
};
