// The trace log YAVMORLOG in the data directory: emptied at every start, a plain
// text file that every part writes a line to when something fails.
#pragma once
#include <cstdio>

class mirnowllog {
 public:
  explicit mirnowllog(const char* fileName);
  virtual ~mirnowllog();
  mirnowllog(const mirnowllog&) = delete;
  mirnowllog& operator=(const mirnowllog&) = delete;

  // Appends the text; "\n" becomes CR LF in the file.
  void Write(const char* text);
  // Formats one line into the message buffer (bounded) and writes it.
  void Printf(const char* format, ...);
  // The two lines of a failed file open: "<where>:<what>ファイルオープン失敗" and
  // "<where>:<label>=<path> ret=-1".
  void OpenFailed(const char* where, const char* what, const char* path, const char* label = "filename");

  static constexpr size_t kMessageSize = 1024;
  char* Message;                 // the 1024-byte buffer callers format into
  const char* Path() const { return FilePath; }

 private:
  char FilePath[2560];
  std::FILE* Stream = nullptr;
};

extern mirnowllog* TraceLog;
