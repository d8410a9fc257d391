// A quorvelp.dll of another kind: it exports nothing the program looks for.
#include <windows.h>

extern "C" __declspec(dllexport) int __stdcall SomethingElse() { return 0; }
