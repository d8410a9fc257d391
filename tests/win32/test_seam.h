// A seam for tests: records every message box and answers it without a person.
#pragma once
#include <map>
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
  // Records the start; the program runs only when RunPrograms is set (a test
  // that gives a fake).
  DWORD StartProgram(const char* application, const char* commandLine, int show) override;
  // Answers the font dialog with FontAnswer, or cancels when there is none.
  BOOL ChooseFont(CHOOSEFONTA* choose) override;
  time_t Now() override { return FixedNow ? FixedNow : TSeam::Now(); }
  // Sounds are recorded in order ("beep", the MCI strings) and never happen.
  MCIERROR MciSendString(const char* command) override;
  BOOL MessageBeep(UINT type) override;
  // Replaces files as the system does, except a target whose path ends with one of
  // RefusedTargets: that move fails as on a full disk.
  BOOL MoveFileEx(const char* from, const char* to, DWORD flags) override;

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
  std::vector<std::string> Sounds;
  std::map<std::string, MCIERROR> MciErrors;  // the answer to a command, else 0
  struct Started {
    std::string Application, CommandLine;
    int Show;
  };
  std::vector<Started> Starts;
  struct FontAsked {
    LOGFONTA Start;
    DWORD Flags;
    HWND Owner;
  };
  std::vector<FontAsked> FontDialogs;
  bool AnswerFont = false;
  LOGFONTA FontAnswer{};
  bool RunPrograms = false;
  int Answer = IDOK;
  time_t FixedNow = 0;
  std::vector<std::string> RefusedTargets;
};
