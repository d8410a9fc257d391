// Helpers of the Win32 tests: a scratch data directory, a clean registry key and
// whole-file reads.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A new empty directory under the temporary directory, removed with its files.
class TScratchDir {
 public:
  explicit TScratchDir(const char* tag = "yav");
  ~TScratchDir();
  const std::string& Path() const { return Dir; }
  std::string File(const std::string& name) const { return Dir + "\\" + name; }

 private:
  std::string Dir;
};

// Deletes software\KYV of the current user (the program's and the maker's keys).
void ResetRegistry();
// A DWORD of software\KYV\YAVMOR, or fallback when missing.
DWORD RegDword(const char* name, DWORD fallback = 0xFFFFFFFF);
std::string RegString(const char* name);
bool RegValueExists(const char* name);

std::vector<unsigned char> ReadWholeFile(const std::string& path);
bool WriteWholeFile(const std::string& path, const std::vector<unsigned char>& bytes);
bool FileExists(const std::string& path);

// Runs fn with the current directory set to dir, then puts the old one back.
template <class F>
void InDirectory(const std::string& dir, F fn) {
  char old[MAX_PATH];
  ::GetCurrentDirectoryA(sizeof old, old);
  ::SetCurrentDirectoryA(dir.c_str());
  fn();
  ::SetCurrentDirectoryA(old);
}
