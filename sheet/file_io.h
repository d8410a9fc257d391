// Whole-file reads and writes of the program's record files, opened without
// sharing. A write goes to a temporary file beside the target and replaces the
// target only when every byte was written, so a failure leaves the old file.
#pragma once
#include <vector>

// False when the file does not open; a read error ends the data early.
bool ReadRecordFile(const char* path, std::vector<unsigned char>& data);
// False when the file could not be written completely; the old file stays then.
bool WriteRecordFile(const char* path, const std::vector<unsigned char>& data);
bool RecordFileExists(const char* path);
