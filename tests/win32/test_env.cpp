/*
 * Gives the tests scratch directories, the program's registry values and whole-file access through
 * the ANSI Win32 calls. The registry readers look under the key that ResetRegistry deletes, so
 * values last from one test to the next until it is called. Failures come back as a fallback, an
 * empty result or false, without an exception.
 */
#include "test_env.h"

#include <shlwapi.h>

#include <cstdio>

TScratchDir::TScratchDir(const char* tag) {
  char temp[MAX_PATH];
  ::GetTempPathA(sizeof temp, temp);
  static int serial = 0;
  char name[MAX_PATH];
  // The temporary path already ends in a backslash. The process id separates parallel runs and the
  // serial separates objects of one run: yav_120_1, then yav_120_2.
  std::snprintf(name, sizeof name, "%s%s_%lu_%d", temp, tag, ::GetCurrentProcessId(), ++serial);
  Dir = name;
  ::CreateDirectoryA(Dir.c_str(), nullptr);
}

namespace {
// Works depth first, because a directory can be removed only when it is empty and no search handle
// holds it.
void RemoveTree(const std::string& dir) {
  WIN32_FIND_DATAA fd;
  HANDLE h = ::FindFirstFileA((dir + "\\*").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::string name = fd.cFileName;
      // Following ".." would delete the parent's contents. In a do-while loop, continue still
      // evaluates the condition, so the search moves on.
      if (name == "." || name == "..") continue;
      std::string path = dir + "\\" + name;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(path);
      else
        ::DeleteFileA(path.c_str());
    } while (::FindNextFileA(h, &fd));
    ::FindClose(h);
  }
  ::RemoveDirectoryA(dir.c_str());
}
}  // namespace

TScratchDir::~TScratchDir() { RemoveTree(Dir); }

void ResetRegistry() { ::SHDeleteKeyA(HKEY_CURRENT_USER, "software\\KYV"); }

// A value of another type counts as missing and gives the fallback.
DWORD RegDword(const char* name, DWORD fallback) {
  DWORD value = fallback, size = sizeof value;
  if (::RegGetValueA(HKEY_CURRENT_USER, "software\\KYV\\YAVMOR", name, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
      ERROR_SUCCESS)
    return fallback;
  return value;
}

// A string that does not fit the 4096 bytes comes back empty, like a missing one.
std::string RegString(const char* name) {
  char buffer[4096] = "";
  DWORD size = sizeof buffer;
  if (::RegGetValueA(HKEY_CURRENT_USER, "software\\KYV\\YAVMOR", name, RRF_RT_REG_SZ, nullptr, buffer, &size) !=
      ERROR_SUCCESS)
    return std::string();
  return buffer;
}

bool RegValueExists(const char* name) {
  return ::RegGetValueA(HKEY_CURRENT_USER, "software\\KYV\\YAVMOR", name, RRF_RT_ANY, nullptr, nullptr, nullptr) ==
         ERROR_SUCCESS;
}

std::vector<unsigned char> ReadWholeFile(const std::string& path) {
  std::vector<unsigned char> bytes;
  HANDLE h = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return bytes;
  DWORD size = ::GetFileSize(h, nullptr);
  bytes.resize(size);
  DWORD got = 0;
  if (size) ::ReadFile(h, bytes.data(), size, &got, nullptr);
  // Cut to what was really read, so a failed read gives an empty vector.
  bytes.resize(got);
  ::CloseHandle(h);
  return bytes;
}

bool WriteWholeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // Empty input skips the write and succeeds, as 0 bytes written equals size 0.
  BOOL ok = bytes.empty() || ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(h);
  return ok && written == bytes.size();
}

bool FileExists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
