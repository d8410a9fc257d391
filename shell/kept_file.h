// A file the program reads whole and later writes back whole: a day file, a side
// file, the library list, a pattern, a person file, the screen font, a library's
// key list. What the read found decides what a write may do, so that nothing the
// user wrote is lost:
// - a file that is there but could not be read is never written over: the user is
//   told when it is read, and a write is refused;
// - a file read only in part (damaged, or larger than the program holds) keeps its
//   old bytes beside it before a write first replaces it, and the user is told
//   where they are;
// - a failed or refused write is told with what was not saved and the path.
// A trouble found by a read is told once for its file, not at every read.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "winkit/record_file.h"

class KeptFile {
 public:
  // what names the file to the user ("予定ファイル").
  explicit KeptFile(const char* what) : What(what) {}

  // Reads path, at most maxBytes of it; the answer is ReadRecordFile's. A file
  // that could not be read, or holds more than maxBytes, is told.
  FileRead Read(const char* path, std::vector<unsigned char>& data, size_t maxBytes, HWND owner);
  // The file about to be written was not read (a new file, or one written from
  // scratch): only the write's own failures count.
  void Start(const char* path);
  // The file a write will go to: the one read keeps what its read found, any
  // other path (the data directory changed meanwhile) is a file never read.
  void Aim(const char* path);
  // The caller's reader took less than the whole file.
  void TookPart() { Partial = true; }

  bool IsUnreadable() const { return Found == FileRead::Unreadable; }
  // False, and the user told that the change is refused, when the file could not
  // be read.
  bool CheckWritable(HWND owner) const;
  // Writes data as the whole file. Refused (told) when it could not be read; after
  // a read in part the old bytes are first kept beside it. A failure is told.
  bool Write(const std::vector<unsigned char>& data, HWND owner);

  // Deletes the file, whose content now lives elsewhere; after a read in part its
  // old bytes are first kept beside it.
  void Remove(HWND owner);

  const char* Path() const { return FilePath.c_str(); }

 private:
  void Tell(HWND owner, const char* format, const char* path) const;
  // Keeps the old bytes of a file read in part beside it, once; false (told)
  // when they could not be kept.
  bool KeepPartialCopy(HWND owner);

  const char* What;
  std::string FilePath;
  FileRead Found = FileRead::Missing;
  bool Partial = false;
};
