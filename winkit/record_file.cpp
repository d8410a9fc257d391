#include "winkit/record_file.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "winkit/seam.h"

namespace {

// Names this layer's temporary files so that a later start can tell them from
// every other file of a directory.
constexpr char kTempSuffix[] = ".yavtmp";

// Reads exactly size bytes into data; false on a read error or an early end.
bool ReadExactly(HANDLE file, unsigned char* data, size_t size) {
  while (size > 0) {
    DWORD want = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size), got = 0;
    if (!::ReadFile(file, data, want, &got, nullptr) || got == 0) return false;
    data += got;
    size -= got;
  }
  return true;
}

// Reads up to size bytes into data, stopping early at the end of the file; the
// bytes read, or false on a read error.
bool ReadUpTo(HANDLE file, unsigned char* data, size_t size, size_t& read) {
  read = 0;
  while (read < size) {
    DWORD want = size - read > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size - read), got = 0;
    if (!::ReadFile(file, data + read, want, &got, nullptr)) return false;
    if (got == 0) break;
    read += got;
  }
  return true;
}

HANDLE OpenForReading(const char* path) {
  return ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Why the file at a path that did not open is not read.
FileRead OpenFailure() {
  DWORD error = ::GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileRead::Missing : FileRead::Unreadable;
}

// Whether the two files hold the same bytes.
bool SameBytes(const char* a, const char* b) {
  HANDLE fa = OpenForReading(a), fb = OpenForReading(b);
  bool same = fa != INVALID_HANDLE_VALUE && fb != INVALID_HANDLE_VALUE;
  LARGE_INTEGER sa{}, sb{};
  same = same && ::GetFileSizeEx(fa, &sa) && ::GetFileSizeEx(fb, &sb) && sa.QuadPart == sb.QuadPart;
  std::vector<unsigned char> ba(1 << 16), bb(1 << 16);
  for (LONGLONG left = same ? sa.QuadPart : 0; same && left > 0;) {
    size_t n = left < static_cast<LONGLONG>(ba.size()) ? static_cast<size_t>(left) : ba.size();
    same = ReadExactly(fa, ba.data(), n) && ReadExactly(fb, bb.data(), n) && std::memcmp(ba.data(), bb.data(), n) == 0;
    left -= static_cast<LONGLONG>(n);
  }
  if (fa != INVALID_HANDLE_VALUE) ::CloseHandle(fa);
  if (fb != INVALID_HANDLE_VALUE) ::CloseHandle(fb);
  return same;
}

}  // namespace

FileRead ReadRecordFile(const char* path, std::vector<unsigned char>& data, size_t maxBytes) {
  data.clear();
  HANDLE file = OpenForReading(path);
  if (file == INVALID_HANDLE_VALUE) return OpenFailure();
  FileRead result = FileRead::Unreadable;
  LARGE_INTEGER size{};
  if (::GetFileSizeEx(file, &size) && size.QuadPart >= 0) {
    const bool larger = static_cast<unsigned long long>(size.QuadPart) > maxBytes;
    data.resize(larger ? maxBytes : static_cast<size_t>(size.QuadPart));
    if (ReadExactly(file, data.data(), data.size()))
      result = larger ? FileRead::Larger : FileRead::Whole;
    else
      data.clear();
  }
  ::CloseHandle(file);
  return result;
}

FileRead ReadRecordFileStart(const char* path, std::vector<unsigned char>& data, size_t maxBytes) {
  data.clear();
  HANDLE file = OpenForReading(path);
  if (file == INVALID_HANDLE_VALUE) return OpenFailure();
  // One byte past the bound tells a longer file from one of just that size.
  data.resize(maxBytes + 1);
  size_t read = 0;
  bool ok = ReadUpTo(file, data.data(), data.size(), read);
  ::CloseHandle(file);
  if (!ok) {
    data.clear();
    return FileRead::Unreadable;
  }
  data.resize(read > maxBytes ? maxBytes : read);
  return read > maxBytes ? FileRead::Larger : FileRead::Whole;
}

FileWrite WriteRecordFile(const char* path, const std::vector<unsigned char>& data) {
  // Windows refuses to replace a read-only file; Wine would replace it silently.
  DWORD attributes = ::GetFileAttributesA(path);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return FileWrite::ReadOnly;
  const std::string temp = std::string(path) + kTempSuffix;
  HANDLE file = ::CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FileWrite::Failed;
  bool ok = true;
  for (size_t at = 0; ok && at < data.size();) {
    DWORD want = data.size() - at > (1u << 30) ? (1u << 30) : static_cast<DWORD>(data.size() - at), written = 0;
    ok = ::WriteFile(file, data.data() + at, want, &written, nullptr) && written == want;
    at += written;
  }
  // On the disk before it takes the old file's place.
  ok = ok && ::FlushFileBuffers(file);
  ok = ::CloseHandle(file) && ok;
  ok = ok && Seam().MoveFileEx(temp.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) ::DeleteFileA(temp.c_str());
  return ok ? FileWrite::Written : FileWrite::Failed;
}

bool RecordFileExists(const char* path) {
  DWORD attr = ::GetFileAttributesA(path);
  return attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
}

bool KeepCopyBeside(const char* path, char* copy, size_t cap) {
  for (int n = 1; n <= 9; ++n) {
    int len = n == 1 ? std::snprintf(copy, cap, "%s.bak", path) : std::snprintf(copy, cap, "%s.bak%d", path, n);
    if (len < 0 || static_cast<size_t>(len) >= cap) break;
    if (!RecordFileExists(copy)) {
      if (::CopyFileA(path, copy, TRUE)) return true;
    } else if (SameBytes(path, copy)) {
      return true;
    }
  }
  if (cap) copy[0] = 0;
  return false;
}

void RemoveLeftoverTempFiles(const char* dir) {
  const std::string pattern = std::string(dir) + "\\*" + kTempSuffix;
  WIN32_FIND_DATAA found{};
  HANDLE search = ::FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    // The pattern also matches longer extensions on some file systems: only the
    // exact suffix is this layer's.
    const size_t len = std::strlen(found.cFileName), suffix = sizeof kTempSuffix - 1;
    if (len > suffix && std::strcmp(found.cFileName + len - suffix, kTempSuffix) == 0 &&
        !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      ::DeleteFileA((std::string(dir) + "\\" + found.cFileName).c_str());
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
}
