// The built quorvelp.dll, loaded as a caller loads it: both exports by name,
// called through __stdcall pointers.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "libdialogs/quorvelp.h"
#include "test_seam.h"

namespace {

const char* kCaption = "ＹＡＶライブラリの登録";
UINT_PTR closer = 0;

// Answers the DLL's form by its caption, as a user would with Esc.
void CALLBACK CloseByCaption(HWND, UINT, UINT_PTR, DWORD) {
  if (HWND form = ::FindWindowA(nullptr, kCaption)) ::PostMessageA(form, WM_COMMAND, IDCANCEL, 0);
}

TEST(QuorvelpDll, BothExportsAreFoundByNameAndReturnWhenClosed) {
  const char* path = std::getenv("QUORVELP_DLL");
  ASSERT_TRUE(path);
  HMODULE dll = ::LoadLibraryA(path);
  ASSERT_TRUE(dll) << path << " " << ::GetLastError();
  auto mirnlib = QuorvelExport<QuorvelMirnlibProc>(dll, "QuorvelMirnlib");
  auto dirset = QuorvelExport<QuorvelDirsetProc>(dll, "QuorvelDirset");
  ASSERT_TRUE(mirnlib);
  ASSERT_TRUE(dirset);
  EXPECT_EQ(mirnlib, QuorvelExport<QuorvelMirnlibProc>(dll, MAKEINTRESOURCEA(2)));
  EXPECT_EQ(dirset, QuorvelExport<QuorvelDirsetProc>(dll, MAKEINTRESOURCEA(1)));

  static char dirStore[100][2560], nameStore[100][256];
  char* dirs[100];
  char* names[100];
  for (int i = 0; i < 100; ++i) {
    dirs[i] = dirStore[i];
    names[i] = nameStore[i];
  }
  std::strcpy(dirs[0], "C:");
  std::strcpy(names[0], "windows");
  int count = 1, current = 0;
  closer = ::SetTimer(nullptr, 0, 100, CloseByCaption);
  // A wrong calling convention would leave the stack unbalanced here.
  int result = mirnlib(nullptr, kCaption, "C:\\Yavmor.hlp", "ライブラリの設定", "YAVﾗｲﾌﾞﾗﾘ", dirs, names, &count, &current);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(current, 0);

  char dir[260] = "C:\\windows";
  result = dirset(nullptr, kCaption, dir, "C:\\Yavmor.hlp", "k");
  ::KillTimer(nullptr, closer);
  EXPECT_EQ(result, 0);
  EXPECT_STREQ(dir, "C:\\windows");
  EXPECT_TRUE(::FreeLibrary(dll));
}

}  // namespace
