// The two exports of quorvelp.dll, as a caller looks them up by name. Both are
// __stdcall and exported undecorated; all texts are Shift-JIS.
#pragma once
#include <windows.h>

extern "C" {
// The directory chooser: dir (at least 260 bytes) gives the directory shown first
// and takes the chosen one after OK (a drive root as C:). 1 after OK, else 0.
int __stdcall QuorvelDirset(HWND owner, const char* caption, char* dir, const char* helpFile,
                            const char* helpKeyword);
// The library-list editor over the caller's 100 + 100 buffers (2560 and 256
// bytes). Writes the count and the current index back; 1 when an entry was
// registered or deleted, else 0.
int __stdcall QuorvelMirnlib(HWND owner, const char* caption, const char* helpFile, const char* helpKeyword,
                             const char* listTitle, char** dirs, char** names, int* count, int* current);
}

using QuorvelMirnlibProc = int(__stdcall*)(HWND, const char*, const char*, const char*, const char*, char**, char**,
                                           int*, int*);
using QuorvelDirsetProc = int(__stdcall*)(HWND, const char*, char*, const char*, const char*);

// An export of a loaded quorvelp looked up by name (or ordinal), as type F; null when missing.
template <class F>
F QuorvelExport(HMODULE module, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}
