// The main frame: the decorated frame around the main window, with the menu, the
// status bar and its menu-selection help.
#pragma once
#include "winkit/decorated_frame.h"

class TNEWSDIDecFrame : public TDecoratedFrame {
 public:
  // With no client given, the frame makes the main window its client.
  explicit TNEWSDIDecFrame(const char* title, TWindow* client = nullptr);
  ~TNEWSDIDecFrame() override;

  void SetupWindow() override;
  // Windows asks before logging off or shutting down.
  LRESULT EvQueryEndSession(WPARAM, LPARAM);
  // Windows ends the session (ending true): the main window saves what it holds.
  LRESULT EvEndSession(WPARAM ending, LPARAM);

  DECLARE_RESPONSE_TABLE(TNEWSDIDecFrame);
};
