// A seam for tests: records every message box and answers it without a person.
#pragma once
#include <string>
#include <vector>

#include "winkit/seam.h"

class TTestSeam : public TSeam {
 public:
  struct Box {
    std::string Text, Caption;
    UINT Type;
    HWND Owner;
  };
  TTestSeam() { SetSeam(this); }
  ~TTestSeam() override { SetSeam(nullptr); }

  int MessageBox(HWND owner, const char* text, const char* caption, UINT type) override;
  BOOL WinHelp(HWND owner, const char* file, UINT command, ULONG_PTR data) override;
  HINSTANCE ShellOpen(HWND owner, const char* file, const char* directory, int show) override;
  time_t Now() override { return FixedNow ? FixedNow : TSeam::Now(); }

  std::vector<Box> Boxes;
  struct Help {
    std::string File;
    UINT Command;
    ULONG_PTR Data;
  };
  std::vector<std::string> HelpFiles;
  std::vector<Help> HelpCalls;
  struct Opened {
    std::string File, Directory;
    int Show;
  };
  std::vector<Opened> Opens;
  int Answer = IDOK;
  time_t FixedNow = 0;
};
