#include "shell/mirnowllog.h"

#include <windows.h>

#include <cstdarg>
#include <cstring>

#include "core/sjis.h"
#include "shell/regist_work.h"

mirnowllog* TraceLog = nullptr;

mirnowllog::mirnowllog(const char* fileName) : Message(new char[kMessageSize]()) {
  char dir[2560] = "";
  if (ProductKey) ProductKey->ReadString("DIR", dir, sizeof dir);
  if (dir[0] == 0) ::GetCurrentDirectoryA(sizeof dir, dir);
  int n = std::snprintf(FilePath, sizeof FilePath, "%s\\%s", dir, fileName);
  if (n < 0 || static_cast<size_t>(n) >= sizeof FilePath) {
    // A path that does not fit names another file: no log rather than a wrong one.
    FilePath[0] = 0;
    return;
  }
  Stream = std::fopen(FilePath, "w");
}

mirnowllog::~mirnowllog() {
  if (Stream) std::fclose(Stream);
  delete[] Message;
}

void mirnowllog::Write(const char* text) {
  if (!Stream) return;
  std::fputs(text, Stream);
  // Each line reaches the file at once: the log tells of failures, and a full disk
  // or an ended program must not take the last lines with it.
  std::fflush(Stream);
}

void mirnowllog::Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(Message, kMessageSize, format, args);
  va_end(args);
  if (n < 0) return;
  if (static_cast<size_t>(n) >= kMessageSize) {
    // Cut to the buffer, never inside a double-byte character, and end the line.
    size_t len = SjisCutLength(Message, kMessageSize - 2, kMessageSize - 2);
    Message[len] = '\n';
    Message[len + 1] = 0;
  }
  Write(Message);
}

void mirnowllog::OpenFailed(const char* where, const char* what, const char* path, const char* label) {
  Printf("%s:%sファイルオープン失敗\n", where, what);
  Printf("%s:%s=%s ret=%d\n", where, label, path, -1);
}
