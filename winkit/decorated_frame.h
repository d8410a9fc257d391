// A frame with decorations: the harbor with its docked control bars and the
// status bar at the bottom, whose message text shows the help string of the
// highlighted menu item (the string resource of its id).
#pragma once
#include <memory>

#include "winkit/frame_window.h"
#include "winkit/harbor.h"
#include "winkit/status_bar.h"

class TDecoratedFrame : public TFrameWindow {
 public:
  TDecoratedFrame(const char* title, TWindow* client, bool trackMenuSelection, TWindow* parent = nullptr);
  ~TDecoratedFrame() override;

  // Puts the status bar at the bottom of the frame; the frame owns it.
  void InsertStatusBar(TStatusBar* bar);
  // The harbor where the control bars dock; the frame owns it.
  void SetHarbor(THarbor* harbor) { Harbor.reset(harbor); }
  // Places the bars and the client again (after a bar came or went).
  void Relayout() { Layout(); }
  void IdleAction() override;

 protected:
  void SetupWindow() override;
  LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override;
  void Layout() override;

 private:
  void MenuSelect(UINT id, UINT flags, HMENU menu);
  bool TrackMenuSelection;
  std::unique_ptr<TStatusBar> StatusBar;
  std::unique_ptr<THarbor> Harbor;
  bool InMenu = false;
  std::string SavedMessage;
};
