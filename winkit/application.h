// The application object: builds the main window, runs the message loop
// (accelerators, modeless dialogs, idle work) and answers what no window does.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "winkit/response_table.h"

class TFrameWindow;

class TApplication : public TEventHandler {
 public:
  explicit TApplication(const char* name);
  ~TApplication() override;

  // Builds the main window; the derived application overrides it.
  virtual void InitMainWindow() {}
  // Runs the application: main window, message loop; returns the exit code.
  int Run();
  // The close query of the main window.
  virtual bool CanClose();
  // Work done when the message queue is empty.
  virtual void IdleAction();

  void SetMainWindow(TFrameWindow* frame) { MainWindow = frame; }
  TFrameWindow* GetMainWindow() const { return MainWindow; }
  const std::string& GetName() const { return Name; }

  // Runs the messages of every window until EndModal, while window is the one the
  // user works in (its accelerators and idle work count, the main window's do
  // not); returns what EndModal was given. A quit message ends it with IDCANCEL
  // and is kept for the outer loop.
  int BeginModal(TFrameWindow* window);
  void EndModal(int result);

  // Modeless dialogs take their keyboard messages before the loop translates them.
  void AddModeless(HWND dialog);
  void RemoveModeless(HWND dialog);

  // The show command of the main window (from the process's start-up information).
  int nCmdShow;

 protected:
  // Destroys the main window and deletes its object; the loop has ended.
  void DeleteMainWindow();

  TFrameWindow* MainWindow = nullptr;
  std::string Name;

 private:
  int MessageLoop();
  bool PreProcessMessage(TFrameWindow* frame, MSG& msg);
  std::vector<HWND> Modeless;
  TFrameWindow* ModalWindow = nullptr;
  bool ModalEnded = false;
  int ModalResult = 0;
};
