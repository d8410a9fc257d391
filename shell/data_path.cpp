/*
 * Builds full file paths in the caller's buffer and empties it on failure, so that no cut path is
 * left behind.
 */
#include "shell/data_path.h"

#include <windows.h>

#include <cstdio>

#include "core/sjis.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"

bool DataFilePath(const char* name, char (&out)[kPathSize]) {
  char dir[kPathSize];
  ProductKey->ReadString("DIR", dir, sizeof dir);
  int n = std::snprintf(out, sizeof out, "%s\\%s", dir, name);
  // snprintf returns the length the whole text needs, so a result equal to the buffer size already
  // means a cut.
  if (n < 0 || static_cast<size_t>(n) >= sizeof out) {
    out[0] = 0;
    if (TraceLog) TraceLog->Printf("DataFilePath:パスが長すぎます:%s\n", name);
    return false;
  }
  return true;
}

bool ProgramFilePath(const char* name, char (&out)[kPathSize]) {
  char self[kPathSize];
  DWORD n = ::GetModuleFileNameA(nullptr, self, sizeof self);
  out[0] = 0;
  // A path too long for the buffer makes the call return the buffer size.
  if (n == 0 || n >= sizeof self) return false;
  long cut = LastSeparator(self);
  if (cut < 0) return false;
  self[cut] = 0;
  int len = std::snprintf(out, sizeof out, "%s\\%s", self, name);
  if (len < 0 || static_cast<size_t>(len) >= sizeof out) {
    out[0] = 0;
    return false;
  }
  return true;
}
