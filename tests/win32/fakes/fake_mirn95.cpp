// A stand-in for an editor: leaves "<its own path>.ran" beside itself and ends.
#include <windows.h>

#include <cstdio>
#include <cstring>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char self[MAX_PATH * 2];
  DWORD n = ::GetModuleFileNameA(nullptr, self, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return 1;
  std::strcat(self, ".ran");
  if (FILE* f = std::fopen(self, "w")) {
    std::fputs("ran", f);
    std::fclose(f);
  }
  return 0;
}
