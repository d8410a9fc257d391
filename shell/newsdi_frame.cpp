/*
 * Joins the main window to its frame and to the end of a Windows session. The constructor makes
 * the client, SetupWindow sets the icons, and the two handlers answer the session messages.
 */
#include "shell/newsdi_frame.h"

#include "resources/yavmor_ids.h"
#include "shell/settings_record.h"
#include "winkit/application.h"

DEFINE_RESPONSE_TABLE1(TNEWSDIDecFrame, TDecoratedFrame)
  EV_MESSAGE(WM_QUERYENDSESSION, EvQueryEndSession),
  EV_MESSAGE(WM_ENDSESSION, EvEndSession),
END_RESPONSE_TABLE;

TNEWSDIDecFrame::TNEWSDIDecFrame(const char* title, TClientMaker makeClient)
    : TDecoratedFrame(title, nullptr, true) {
  SetClientWindow(makeClient(this));
}

TNEWSDIDecFrame::~TNEWSDIDecFrame() = default;

void TNEWSDIDecFrame::SetupWindow() {
  TDecoratedFrame::SetupWindow();
  SetIcon(IDI_YAVMOR);
  SetIconSm(IDI_YAVMOR);
  // The class takes the frame's own big icon rather than another copy of it.
  ::SetClassLongPtrA(Handle, GCLP_HICON, reinterpret_cast<LONG_PTR>(GetIcon()));
}

LRESULT TNEWSDIDecFrame::EvQueryEndSession(WPARAM, LPARAM) {
  // CanClose runs even when ResidentState is 2, but its answer is then not used and the session
  // may end.
  bool answer = App ? App->CanClose() : CanClose();
  if (TheSettings->ResidentState == 2) return TRUE;
  return answer ? TRUE : FALSE;
}

LRESULT TNEWSDIDecFrame::EvEndSession(WPARAM ending, LPARAM) {
  // ending is false when the session end was called off; nothing is saved then.
  if (ending && Client) Client->SaveAtEndSession();
  return 0;
}
