// Whole-file reads and writes of record files. A read shares the file with other
// readers and tells a missing file from one that is there but could not be read.
// A write goes to a temporary file beside the target, flushed to the disk, and
// replaces the target only when every byte is there, so that a failure or a power
// loss leaves the old file or the new one, never a mixture or an empty file.
#pragma once
#include <cstddef>
#include <vector>

enum class FileRead {
  Whole,       // every byte of the file was read
  Missing,     // there is no such file
  Unreadable,  // the file is there but could not be opened or read (held without
               // sharing by another program, no right to it, a read error)
  Larger,      // the file holds more than the caller's bound: only that much was read
};

// Reads the file at path into data, at most maxBytes of it.
FileRead ReadRecordFile(const char* path, std::vector<unsigned char>& data, size_t maxBytes);
// The same for a reader that needs only the start of a file: reads on to the end
// or to maxBytes without asking the file's size first, which costs a call to the
// system for each file of a long listing.
FileRead ReadRecordFileStart(const char* path, std::vector<unsigned char>& data, size_t maxBytes);

enum class FileWrite {
  Written,
  ReadOnly,  // the file is marked read-only: it is kept as it is
  Failed,    // nothing replaced the file (no room, no right, held by another program)
};

// Writes data as the whole file at path.
FileWrite WriteRecordFile(const char* path, const std::vector<unsigned char>& data);

bool RecordFileExists(const char* path);

// Copies the file at path, as it is now, beside it as "<path>.bak", or, when that
// name holds other bytes, as the first free or identical "<path>.bak2" to
// "<path>.bak9": an older copy is never overwritten. copy gets the copy's path.
// False when no copy could be made.
bool KeepCopyBeside(const char* path, char* copy, size_t cap);

// Removes what a write left behind when the program was ended in the middle of
// it: the temporary files of this layer in dir. Other files are never touched.
void RemoveLeftoverTempFiles(const char* dir);
