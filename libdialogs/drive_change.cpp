/*
 * Moves the directory list to the drive picked in the combo box, offering a retry while the device
 * is not ready.
 */
#include "libdialogs/drive_change.h"

#include "formkit/application.h"
#include "winkit/seam.h"

namespace {

// Errors of a drive without its medium or not ready yet.
bool DeviceNotReady(DWORD error) {
  return error == ERROR_NOT_READY || error == ERROR_NO_MEDIA_IN_DRIVE || error == ERROR_GEN_FAILURE ||
         error == ERROR_DEV_NOT_EXIST;
}

}  // namespace

void DriveChangeWithRetry(HWND form, formkit::TDriveComboBox& drives, formkit::TDirectoryListBox& dirs) {
  for (;;) {
    DWORD error = dirs.SetDrive(drives.Drive());
    if (error == 0) return;
    if (!DeviceNotReady(error)) {
      formkit::Application->ReportIoError(form, error);
      break;
    }
    if (Seam().MessageBox(form, "デバイスの準備をして下さい。", "I/O ｴﾗｰ", MB_RETRYCANCEL | MB_ICONSTOP) != IDRETRY)
      break;
  }
  // Reached only on cancel or another error: the combo box is set to the drive the directory list
  // reports.
  drives.ShowDrive(dirs.Drive());
}
