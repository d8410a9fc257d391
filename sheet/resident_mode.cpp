// The tray icon and resident mode: the icon is there while the program runs; in
// resident mode a close hides the program behind it.
#include "core/resident_option.h"
#include "dialogs/calendar_pro.h"
#include "resources/yavmor_ids.h"
#include "sheet/yavmor_window.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/task_entry.h"

namespace {
HICON TrayIcon() {
  return static_cast<HICON>(::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_YAVMOR), IMAGE_ICON,
                                         ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0));
}
}  // namespace

void TYavmorWindow::AddTrayIcon() {
  HWND frame = Parent ? Parent->GetHandle() : nullptr;
  TTaskEntry().Add(frame, kTrayIconId, TrayIcon(), kTrayTip, false);
}

void TYavmorWindow::StartResidentMode() {
  TheSettings->ResidentState = static_cast<uint8_t>(ProductKey->ReadDword("F6_ONM"));
  if (ResidentOptionGiven(::GetCommandLineA())) {
    // Resident from now on, also at later starts; hidden once the loop runs.
    ProductKey->WriteDword("F6_ONM", 1);
    TheSettings->ResidentState = 1;
    if (Parent) Parent->PostMessage(WM_COMMAND, CM_EXIT, 0);
  }
}

void TYavmorWindow::RemoveTrayIcon() {
  if (Parent && Parent->GetHandle()) TTaskEntry().Delete(Parent->GetHandle(), kTrayIconId);
}

bool TYavmorWindow::CanClose() {
  // The children are asked (the calendar keeps its place) but cannot refuse.
  TWindow::CanClose();
  if (TheSettings->ResidentState == 1) {
    if (Parent) Parent->Show(SW_HIDE);
    if (Calendar) Calendar->Show(SW_HIDE);
    TheSettings->ResidentState = 2;
    return false;
  }
  RemoveTrayIcon();
  return true;
}

void TYavmorWindow::CmExitResident() {
  TheSettings->ResidentState = 0;
  if (Parent) Parent->SendMessage(WM_CLOSE);
}

void TYavmorWindow::SaveAtEndSession() {
  // Windows ends the process without destroying a window: what the destructor
  // would write is written now.
  ScheClose();
  FixedClose();
  CelebrateClose();
  RemoveTrayIcon();
}
