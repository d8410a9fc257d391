/*
 * Moves whole record files between disk and a byte vector. A write takes the directory from the
 * path, fills and closes a temporary file there, and then moves it over the target.
 */
#include "sheet/file_io.h"

#include <windows.h>

#include <cstring>

#include "core/sjis.h"

bool ReadRecordFile(const char* path, std::vector<unsigned char>& data) {
  data.clear();
  HANDLE file = ::CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // Opened without sharing, the file cannot change under us: one read of its size.
  LARGE_INTEGER size{};
  DWORD got = 0;
  // Below 1 GiB the size fits the DWORD that ReadFile takes; a larger or unknown size goes through
  // the block loop.
  if (::GetFileSizeEx(file, &size) && size.QuadPart >= 0 && size.QuadPart < (LONGLONG{1} << 30)) {
    data.resize(static_cast<size_t>(size.QuadPart));
    if (!data.empty() && !::ReadFile(file, data.data(), static_cast<DWORD>(data.size()), &got, nullptr)) got = 0;
    // Cuts the vector to the bytes that arrived; a failed read leaves it empty.
    data.resize(got);
  } else {
    unsigned char block[4096];
    while (::ReadFile(file, block, sizeof block, &got, nullptr) && got > 0) data.insert(data.end(), block, block + got);
  }
  ::CloseHandle(file);
  return true;
}

namespace {
// The directory part of path (up to its last backslash, walking characters).
bool DirectoryOf(const char* path, char* dir, size_t cap) {
  long last = LastSeparator(path);
  // The cut must leave room for the terminator. With C:\yav\day.dat the last separator is at 6,
  // which gives C:\yav.
  if (last <= 0 || static_cast<size_t>(last) >= cap) return false;
  size_t cut = static_cast<size_t>(last);
  std::memcpy(dir, path, cut);
  dir[cut] = 0;
  return true;
}
}  // namespace

bool WriteRecordFile(const char* path, const std::vector<unsigned char>& data) {
  char dir[MAX_PATH * 8], temp[MAX_PATH * 8];
  // With 0 as its number GetTempFileNameA creates the file itself, so each failure after this must
  // delete it.
  if (!DirectoryOf(path, dir, sizeof dir) || !::GetTempFileNameA(dir, "yav", 0, temp)) return false;
  HANDLE file = ::CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  bool ok = file != INVALID_HANDLE_VALUE;
  if (ok) {
    DWORD written = 0;
    ok = data.empty() ||
         (::WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr) && written == data.size());
    // CloseHandle stands first so that it runs even after a failed write; the unshared handle
    // would block the move.
    ok = ::CloseHandle(file) && ok;
  }
  if (ok) ok = ::MoveFileExA(temp, path, MOVEFILE_REPLACE_EXISTING) != 0;
  if (!ok) ::DeleteFileA(temp);
  return ok;
}

bool RecordFileExists(const char* path) {
  DWORD attr = ::GetFileAttributesA(path);
  return attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
}
