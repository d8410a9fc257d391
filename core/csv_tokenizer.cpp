/*
 * Splits a byte stream into fields, refilling a buffer from the source as it runs dry.
 */
#include "core/csv_tokenizer.h"

#include <cstring>

size_t CsvMemorySource::Read(unsigned char* buffer, size_t cap) {
  size_t n = Size - At < cap ? Size - At : cap;
  if (n) std::memcpy(buffer, Data + At, n);
  At += n;
  return n;
}

int CsvTokenizer::Next() {
  if (At == Filled) {
    if (Ended) return -1;
    Filled = Source.Read(Buffer, sizeof Buffer);
    At = 0;
    if (Filled == 0) {
      // Remembered, so the source is not read again after its end.
      Ended = true;
      return -1;
    }
  }
  // The buffer's bytes are unsigned, so 0xFF comes out as 255 and not as the end mark -1.
  return Buffer[At++];
}

int CsvTokenizer::ReadField(char (&field)[kCsvFieldSize + 1]) {
  size_t len = 0;
  FieldBytes = 0;
  int result = kCsvDataEnd;
  for (int c; (c = Next()) >= 0;) {
    ++FieldBytes;
    if (c == '\r') {
      // A CR as the very last byte still ends a record; the next call then reports the data end
      // with zero bytes.
      if (Next() >= 0) ++FieldBytes;
      result = kCsvRecordEnd;
      break;
    }
    if (c == ',') {
      result = kCsvFieldEnd;
      break;
    }
    if (c == '"') continue;
    if (len < kCsvFieldSize) field[len++] = static_cast<char>(c);
  }
  field[len] = 0;
  return result;
}
