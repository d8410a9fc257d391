// The program's entry: hands the parsed command line to OwlMain.
#include <windows.h>

#include <cstdlib>

int OwlMain(int argc, char* argv[]);

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    return OwlMain(__argc, __argv);
  } catch (...) {
    return 3;
  }
}
