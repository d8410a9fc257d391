// The one seam between the program and what a test must observe or must not
// really do: message boxes, help, opening documents, starting programs, the font
// dialog, sounds, the clock, and the step that replaces a written file
// (a test makes it fail). Set once at start; the default calls the system.
#pragma once
#include <windows.h>
#include <commdlg.h>
#include <mmsystem.h>

#include <ctime>

class TSeam {
 public:
  virtual ~TSeam() = default;
  // Shows a message box and returns the button chosen.
  virtual int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
  // Opens a WinHelp file.
  virtual BOOL WinHelp(HWND owner, const char* file, UINT command, ULONG_PTR data);
  // Opens a document or address with its associated program (the shell's "open").
  virtual HINSTANCE ShellOpen(HWND owner, const char* file, const char* directory, int show);
  // Starts a program with the command line, shown as show: application is the
  // executable's full path (never searched for), or null to take the program
  // from the command line as the system finds it. 0, or the system's error code.
  virtual DWORD StartProgram(const char* application, const char* commandLine, int show);
  // The common font dialog; false when it was cancelled.
  virtual BOOL ChooseFont(CHOOSEFONTA* choose);
  // The clock, in seconds since 1970.
  virtual time_t Now();
  // Sends an MCI command string (no return buffer, no notification window).
  virtual MCIERROR MciSendString(const char* command);
  // Plays the system's beep of the given type.
  virtual BOOL MessageBeep(UINT type);
  // Moves a file over another (MoveFileExA): the last step of every file write.
  virtual BOOL MoveFileEx(const char* from, const char* to, DWORD flags);
};

// The seam in force; the system's own until SetSeam replaces it.
TSeam& Seam();
// Replaces the seam (nullptr restores the system's). The caller keeps ownership.
void SetSeam(TSeam* seam);
