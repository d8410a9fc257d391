// The common file-open dialog for the places that let the user pick an existing
// file (the sound settings' "参照", the CSV import). A caller makes it a local
// object and runs Execute once.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include <memory>

#include "winkit/dialog_result.h"

class OpenDialog {
 public:
  OpenDialog();
  virtual ~OpenDialog();
  OpenDialog(const OpenDialog&) = delete;
  OpenDialog& operator=(const OpenDialog&) = delete;

  // Capacity of the caller's path buffer.
  static constexpr size_t kPathSize = 2560;

  // Asks for an existing file, starting in the directory of path (2560 bytes, in
  // and out) when it names one. filter: pairs of description and pattern, each
  // NUL-ended, then an empty one. kDialogOk (1) with the chosen full path in path;
  // kDialogCancel (0) when the user cancelled or the dialog failed, path left as it was.
  int Execute(HWND owner, char* path, const char* title, const char* filter);

 private:
  int Result = 0;
  std::unique_ptr<char[]> InitialDirectory;
  std::unique_ptr<char[]> FileName;
  char FileTitle[32] = "";
  OPENFILENAMEA Request{};
};
