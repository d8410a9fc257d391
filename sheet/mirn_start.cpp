// Command 6001: starts the maker's editor mirn95.exe from the directory that
// the editor keeps in its own registry key.
#include <cstdio>

#include "sheet/yavmor_window.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "winkit/seam.h"

namespace {

// The start failure as the old WinExec numbered it, which the log lines use.
long WinExecCode(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      return 2;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_NAME:
      return 3;
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_EXE_MARKED_INVALID:
      return 11;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return 0;
    default:
      return static_cast<long>(error);
  }
}

const char* WinExecReason(long code) {
  switch (code) {
    case 0:
      return "TYavmorWindow::F_Menu_Mirn:システムにメモリまたはリソースが足りません。\n";
    case 2:
      return "TYavmorWindow::F_Menu_Mirn:指定されたファイルが見つかりませんでした。\n";
    case 3:
      return "TYavmorWindow::F_Menu_Mirn:指定されたパスが見つかりませんでした。\n";
    case 11:
      return "TYavmorWindow::F_Menu_Mirn:.EXEファイルが無効です\n";
    default:
      return nullptr;
  }
}

}  // namespace

void TYavmorWindow::F_Menu_Mirn() {
  char dir[2560] = "";
  EditorKey->ReadString("DIR", dir, sizeof dir);
  // The program is named whole, as the application of the start: a directory
  // with blanks can never make another program run.
  char exe[2560];
  char commandLine[2560 + 2];
  int n = dir[0] ? std::snprintf(exe, sizeof exe, "%s\\mirn95.exe", dir) : -1;
  if (n < 0 || static_cast<size_t>(n) >= sizeof exe) {
    Seam().MessageBox(GetHandle(), "MIRNが見つかりません", "警告", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  std::snprintf(commandLine, sizeof commandLine, "\"%s\"", exe);
  DWORD error = Seam().StartProgram(exe, commandLine, SW_SHOW);
  if (error == 0) return;
  long code = WinExecCode(error);
  Seam().MessageBox(GetHandle(), "MIRNの起動に失敗しました。\nYAVLOGﾌｧｲﾙを開いて原因を調べて下さい", "警告",
                    MB_OK | MB_ICONEXCLAMATION);
  TraceLog->Printf("TYavmorWindow::F_Menu_Mirn:WinExecｴﾗｰ=%ld\n", code);
  if (const char* reason = WinExecReason(code)) TraceLog->Write(reason);
}
