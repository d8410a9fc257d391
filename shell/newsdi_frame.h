// The main frame: the decorated frame around the main window, with the menu, the
// status bar and its menu-selection help.
#pragma once
#include "winkit/decorated_frame.h"

// Makes the frame's client, the main window; the program's entry gives it, since
// the main window lies above the frame in the folder order.
using TClientMaker = TWindow* (*)(TWindow* frame);

class TNEWSDIDecFrame : public TDecoratedFrame {
 public:
  // The frame makes its client, the main window, with makeClient.
  TNEWSDIDecFrame(const char* title, TClientMaker makeClient);
  ~TNEWSDIDecFrame() override;

  void SetupWindow() override;
  // Windows asks before logging off or shutting down.
  LRESULT EvQueryEndSession(WPARAM, LPARAM);
  // Windows ends the session (ending true): the main window saves what it holds.
  LRESULT EvEndSession(WPARAM ending, LPARAM);

  DECLARE_RESPONSE_TABLE(TNEWSDIDecFrame);
};
