#include "shell/data_path.h"

#include <cstdio>

#include "shell/mirnowllog.h"
#include "shell/regist_work.h"

bool DataFilePath(const char* name, char (&out)[kPathSize]) {
  char dir[kPathSize];
  ProductKey->ReadString("DIR", dir, sizeof dir);
  int n = std::snprintf(out, sizeof out, "%s\\%s", dir, name);
  if (n < 0 || static_cast<size_t>(n) >= sizeof out) {
    out[0] = 0;
    if (TraceLog) TraceLog->Printf("DataFilePath:パスが長すぎます:%s\n", name);
    return false;
  }
  return true;
}
