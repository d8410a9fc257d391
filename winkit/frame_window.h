// A top-level frame with a client window, a menu, icons and accelerators. Commands
// start at the client (or the focus window inside it), and the frame runs the
// command enablers when a popup menu opens.
#pragma once
#include "winkit/window.h"

class TFrameWindow : public TWindow {
 public:
  // A frame, owned by parent when there is one; client may be nullptr and be set
  // by a derived class.
  TFrameWindow(const char* title, TWindow* client, TWindow* parent = nullptr);
  ~TFrameWindow() override;

  // Loads the menu resource of the frame.
  void AssignMenu(UINT menuId);
  // The accelerator table the message loop translates for this frame.
  void SetAccelerators(UINT tableId);
  // Big and small icon of the frame, from icon resources. The icon the frame has
  // already is neither loaded nor given to the window again.
  void SetIcon(UINT iconId);
  void SetIconSm(UINT iconId);
  HICON GetIcon() const { return BigIcon.Icon; }

  TWindow* GetClientWindow() const { return Client; }
  // Translates accelerators; true when msg was used.
  bool PreProcessMessage(MSG& msg);
  // Idle work of the frame (bars and indicators).
  virtual void IdleAction() {}
  // Puts the visible windows the frame owns back above it when they lie below it.
  void KeepOwnedWindowsAbove();

  // Runs the enablers of a command id through the command chain.
  void EnableCommand(TCommandEnabler& enabler);

 protected:
  void SetupWindow() override;
  LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override;
  TWindow* CommandTarget() override;
  // Places the client; decorated frames place their bars first.
  virtual void Layout();
  void SetClientWindow(TWindow* client) { Client = client; }

  TWindow* Client;

 private:
  // One of the frame's icons: the resource, its picture and the picture the
  // window was given (each WM_SETICON costs the window system work).
  struct TIcon {
    UINT Id = 0;
    HICON Icon = nullptr;
    HICON Given = nullptr;
  };
  void SetIconOf(TIcon& icon, UINT iconId, int widthMetric, int heightMetric);
  void GiveIcon(TIcon& icon, WPARAM kind);
  void InitMenuPopup(HMENU popup);
  HACCEL Accelerators = nullptr;
  TIcon BigIcon, SmallIcon;
};
