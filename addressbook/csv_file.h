// A comma-separated file chosen for the address import, as a byte source for the
// field reader: opened for reading without sharing, existing only, read in blocks.
#pragma once
#include <windows.h>

#include "core/csv_tokenizer.h"

class CsvFile : public CsvSource {
 public:
  explicit CsvFile(const char* path);
  ~CsvFile() override;
  CsvFile(const CsvFile&) = delete;
  CsvFile& operator=(const CsvFile&) = delete;

  // INVALID_HANDLE_VALUE when the file did not open; it then reads as no data.
  HANDLE Handle() const { return File; }
  size_t Read(unsigned char* buffer, size_t cap) override;

 private:
  HANDLE File;
};
