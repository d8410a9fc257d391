#include "winkit/save_dialog.h"

#include <commdlg.h>

#include <cstring>
#include <vector>

#include "winkit/late_function.h"

bool AskSaveFileName(HWND owner, const TSaveRequest& request, std::string& path) {
  std::vector<char> name(MAX_PATH * 4, 0);
  if (request.FileName) std::strncpy(name.data(), request.FileName, name.size() - 1);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = request.Filter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = name.data();
  ofn.nMaxFile = static_cast<DWORD>(name.size());
  ofn.lpstrInitialDir = request.InitialDirectory && request.InitialDirectory[0] ? request.InitialDirectory : nullptr;
  ofn.lpstrTitle = request.Title;
  ofn.Flags = request.Flags;
  if (!late::GetSaveFileNameA(&ofn)) return false;
  path = name.data();
  return true;
}
