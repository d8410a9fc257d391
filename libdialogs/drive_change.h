// The drive change of both forms: the directory list follows the drive chosen;
// a drive that is not ready asks for a retry.
#pragma once
#include "formkit/directory_list_box.h"
#include "formkit/drive_combo_box.h"

void DriveChangeWithRetry(HWND form, formkit::TDriveComboBox& drives, formkit::TDirectoryListBox& dirs);
