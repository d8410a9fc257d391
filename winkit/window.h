// A window object: owns its HWND, answers messages through its response table
// and keeps its child window objects for the close query.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "winkit/response_table.h"

class TApplication;
class TDC;

class TWindow : public TEventHandler {
 public:
  // The class name of every window the program registers.
  static constexpr const char* ClassName = "OWL_Window";

  struct TAttr {
    DWORD Style = WS_CHILD | WS_VISIBLE;
    DWORD ExStyle = 0;
    int X = CW_USEDEFAULT, Y = CW_USEDEFAULT, W = CW_USEDEFAULT, H = CW_USEDEFAULT;
    HMENU Menu = nullptr;
  };

  TWindow(TWindow* parent, const char* title = nullptr);
  ~TWindow() override;
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  // Creates the window (and runs SetupWindow). False when the system refused.
  virtual bool Create();
  // Runs once the window exists: the place for set-up that needs the HWND.
  virtual void SetupWindow() {}
  // The close query: asks the child windows; true allows the close.
  virtual bool CanClose();
  // Windows is ending the session: no destructor will run, so a window keeps now
  // what it holds. The frame passes it to its client.
  virtual void SaveAtEndSession() {}
  // Destroys the window; the object stays and can create it again.
  void Destroy();

  HWND GetHandle() const { return Handle; }
  TWindow* GetParentObject() const { return Parent; }
  // Makes parent the window's parent before the window is created.
  void SetParent(TWindow* parent);
  bool IsWindow() const { return Handle && ::IsWindow(Handle); }
  bool IsWindowVisible() const { return Handle && ::IsWindowVisible(Handle); }
  void Show(int cmdShow) { if (Handle) ::ShowWindow(Handle, cmdShow); }
  void Invalidate(bool erase = true) { if (Handle) ::InvalidateRect(Handle, nullptr, erase); }
  BOOL PostMessage(UINT msg, WPARAM w = 0, LPARAM l = 0) { return Handle && ::PostMessageA(Handle, msg, w, l); }
  LRESULT SendMessage(UINT msg, WPARAM w = 0, LPARAM l = 0) { return Handle ? ::SendMessageA(Handle, msg, w, l) : 0; }
  bool SetTimer(UINT id, UINT ms) { return Handle && ::SetTimer(Handle, id, ms, nullptr) != 0; }
  void KillTimer(UINT id) { if (Handle) ::KillTimer(Handle, id); }

  // The paint hook: draws the window into dc; rect is the area to draw.
  virtual void Paint(TDC& dc, bool erase, RECT& rect);

  TAttr Attr;

  // The application running the windows (set by TApplication).
  static TApplication* App;

 protected:
  // The default answer to the message being handled (DefWindowProc unless a
  // class says otherwise).
  LRESULT DefaultProcessing();
  virtual LRESULT DefWindowProc(UINT msg, WPARAM w, LPARAM l);
  // WM_PAINT for a class that lists it: Paint inside BeginPaint and EndPaint.
  LRESULT EvPaint(WPARAM, LPARAM);
  // Handles one message: the response tables, then the default.
  virtual LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l);
  // A command's way through the windows: this window, its parents, the application.
  bool RouteCommand(TEventInfo& ev);
  // The window where a command starts: the focus window when it lies in this one.
  virtual TWindow* CommandTarget();
  // Runs the handler entry for ev on this object.
  LRESULT Dispatch(const TResponseEntry* entry, TEventInfo& ev);
  // Attaches a window the system made (a dialog) to this object.
  void Attach(HWND h);
  // Forgets the window, which the system is destroying; the object stays.
  void Detach();
  // Called as the window goes (its handle still valid); the object stays.
  virtual void CleanupWindow() {}

  HWND Handle = nullptr;
  TWindow* Parent;
  std::string Title;
  std::vector<TWindow*> Children;

  static TWindow* FromHandle(HWND h);
  static LRESULT CALLBACK StdWndProc(HWND h, UINT msg, WPARAM w, LPARAM l);
  static void RegisterClassOnce();

 private:
  LRESULT HandleCommand(UINT msg, WPARAM w, LPARAM l);
  // The default answer to a message that no table took.
  LRESULT DefaultFor(UINT msg, WPARAM w, LPARAM l);
  struct TCurrentMessage { UINT Msg; WPARAM W; LPARAM L; };
  TCurrentMessage Current{};
  friend class TDialog;
};
