// The program's main function: the single-instance hand-over, the two options
// that clear the registry, and the run of the application.
#include <windows.h>
#include <shlwapi.h>

#include "sheet/yavmor_window.h"
#include "shell/regist_work.h"
#include "shell/user_messages.h"
#include "shell/yavmor_app.h"
#include "winkit/seam.h"
#include "winkit/window.h"

namespace {

// Brings a running instance to the top and hands over; true when there was one.
bool ActivateRunningInstance() {
  HWND found = ::FindWindowA(TWindow::ClassName, kAppName);
  if (!found) return false;
  HWND popup = ::GetLastActivePopup(found);
  ::BringWindowToTop(found);
  ::SetForegroundWindow(found);
  ::PostMessageA(found, UM_ACTIVATEINSTANCE, 0, 0);
  if (popup && popup != found) {
    ::BringWindowToTop(popup);
    ::PostMessageA(found, UM_ACTIVATEINSTANCE, 0, 0);
  }
  return true;
}

// Deletes a key of the current user with everything under it and tells the user.
void DeleteKeyWithNotice(const char* path, const char* doneText, const char* failedText) {
  LONG r = ::SHDeleteKeyA(HKEY_CURRENT_USER, path);
  // A key that is not there is as deleted as it can be.
  if (r == ERROR_SUCCESS || r == ERROR_FILE_NOT_FOUND)
    Seam().MessageBox(nullptr, doneText, "通告", MB_ICONEXCLAMATION | MB_OK);
  else
    Seam().MessageBox(nullptr, failedText, "警告", MB_ICONEXCLAMATION | MB_OK);
}

}  // namespace

int OwlMain(int argc, char* argv[]) {
  // The running instance is looked for first, so that a second start neither
  // empties its log nor repeats the set-up.
  if (ActivateRunningInstance()) return 0;
  if (argc > 1 && ::lstrcmpiA(argv[1], "/R1") == 0) {
    DeleteKeyWithNotice(kProductKeyPath, "YAVMORのレジストリ設定を削除しました。",
                        "YAVMORのレジストリ設定を削除できませんでした。");
    return 0;
  }
  if (argc > 1 && ::lstrcmpiA(argv[1], "/R2") == 0) {
    DeleteKeyWithNotice(kMakerKeyPath, "KYV ｱﾌﾟﾘｹｰｼｮﾝｸﾞﾙｰﾌﾟのレジストリ設定を削除しました。",
                        "KYV ｱﾌﾟﾘｹｰｼｮﾝｸﾞﾙｰﾌﾟのレジストリ設定を削除できませんでした。");
    return 0;
  }
  TYavmorApp app(TYavmorWindow::MakeForFrame);
  return app.Run();
}
