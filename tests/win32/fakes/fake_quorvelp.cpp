// A stand-in for quorvelp.dll that edits the caller's buffers as the test asks
// through environment variables, and notes what it was given.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Read as UTF-16 and converted: the ANSI call cuts double-byte values under Wine.
std::string Env(const char* name) {
  wchar_t wide[1024] = L"";
  wchar_t wideName[64];
  ::MultiByteToWideChar(CP_ACP, 0, name, -1, wideName, 64);
  DWORD n = ::GetEnvironmentVariableW(wideName, wide, 1024);
  if (n == 0 || n >= 1024) return "";
  char value[2048] = "";
  ::WideCharToMultiByte(CP_ACP, 0, wide, -1, value, sizeof value, nullptr, nullptr);
  return value;
}

}  // namespace

extern "C" int __stdcall QuorvelMirnlib(HWND owner, const char* caption, const char* helpFile,
                                        const char* helpKeyword, const char* listTitle, char** dirs, char** names,
                                        int* count, int* current) {
  std::string log = Env("FAKE_QUORVELP_LOG");
  if (!log.empty()) {
    if (FILE* f = std::fopen(log.c_str(), "wb")) {
      std::fprintf(f, "%d\n%s\n%s\n%s\n%s\n%d\n%d\n", owner != nullptr, caption, helpFile, helpKeyword, listTitle,
                   *count, *current);
      for (int i = 0; i < *count; ++i) std::fprintf(f, "%s|%s\n", dirs[i], names[i]);
      std::fclose(f);
    }
  }
  std::string parent = Env("FAKE_QUORVELP_PARENT");
  if (!parent.empty() && *count < 100) {
    std::strcpy(dirs[*count], parent.c_str());
    std::strcpy(names[*count], Env("FAKE_QUORVELP_NAME").c_str());
    *current = (*count)++;
  }
  std::string chosen = Env("FAKE_QUORVELP_CURRENT");
  if (!chosen.empty()) *current = std::atoi(chosen.c_str());
  return std::atoi(Env("FAKE_QUORVELP_RESULT").c_str());
}
