/*
 * Limits the read to kDayFileMaxBytes and accepts a larger file as well as a whole one.
 */
#include "shell/day_file_bytes.h"

#include "core/day_file_reader.h"
#include "winkit/record_file.h"

bool ReadDayFileBytes(const char* path, std::vector<unsigned char>& data) {
  FileRead read = ReadRecordFile(path, data, kDayFileMaxBytes);
  return read == FileRead::Whole || read == FileRead::Larger;
}
