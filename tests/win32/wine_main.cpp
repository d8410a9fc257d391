// Entry of every Win32 test program: refuses to run unless the ANSI code page is
// Shift-JIS, as it is on a Japanese Windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (::GetACP() != 932) {
    std::fprintf(stderr, "FATAL: the ANSI code page is %u, not 932: run under the ja_JP.UTF-8 locale\n", ::GetACP());
    return 2;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
