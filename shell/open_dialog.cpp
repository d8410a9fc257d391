/*
 * Fills one OPENFILENAMEA request and shows the dialog with it. The request points into buffers
 * the object owns, and Execute clears them first, so nothing from an earlier run shows up.
 */
#include "shell/open_dialog.h"

#include <cstring>

#include "core/path_parts.h"
#include "core/sjis.h"
#include "winkit/late_function.h"

namespace {
// The name field takes a full path of at most 255 bytes.
constexpr DWORD kFileNameCapacity = 256;
}  // namespace

OpenDialog::OpenDialog()
    : InitialDirectory(new char[kPathSize]()), FileName(new char[kPathSize]()) {}

OpenDialog::~OpenDialog() = default;

int OpenDialog::Execute(HWND owner, char* path, const char* title, const char* filter) {
  std::memset(&Request, 0, sizeof Request);
  std::memset(FileName.get(), 0, kPathSize);
  std::memset(InitialDirectory.get(), 0, kPathSize);
  if (path[0]) {
    const FileOpenStart start = FileOpenStartOf(path);
    CopyToField(InitialDirectory.get(), kPathSize, start.InitialDirectory.c_str());
    CopyToField(FileName.get(), kFileNameCapacity, start.FileName.c_str());
  }
  Request.lStructSize = sizeof Request;
  Request.hwndOwner = owner;
  Request.lpstrFilter = filter;
  Request.nFilterIndex = 1;
  Request.lpstrFile = FileName.get();
  // The size counts the ending NUL, so 256 leaves room for a 255-byte path.
  Request.nMaxFile = kFileNameCapacity;
  Request.lpstrFileTitle = FileTitle;
  Request.nMaxFileTitle = sizeof FileTitle;
  // An empty directory is passed as null, which leaves the choice of starting folder to Windows.
  Request.lpstrInitialDir = InitialDirectory[0] ? InitialDirectory.get() : nullptr;
  Request.lpstrTitle = title;
  Request.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  Result = late::GetOpenFileNameA(&Request) ? kDialogOk : kDialogCancel;
  // path is written on kDialogOk alone, so a cancel keeps the caller's text.
  if (Result == kDialogOk) CopyToField(path, kPathSize, FileName.get(), kFileNameCapacity);
  return Result;
}
