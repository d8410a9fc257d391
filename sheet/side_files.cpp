// The main window's side files in the data directory: the fixed timetable, the
// holiday table, the day notes and the periodic alarms.
#include <vector>

#include "core/day_info.h"
#include "sheet/yavmor_window.h"
#include "shell/data_path.h"
#include "shell/mirnowllog.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/side_files.h"
#include "winkit/record_file.h"
#include "winkit/status_bar.h"

namespace {
bool Opened(FileRead read) { return read == FileRead::Whole || read == FileRead::Larger; }
}  // namespace

void TYavmorWindow::FixedOpen() {
  char path[kPathSize];
  if (!Opened(LoadSideFile(SideFile::FixedData, Handle)) && DataFilePath("FixedData", path))
    TraceLog->OpenFailed("TYavmorWindow::FixedOpen", "FixedData", path);
}

void TYavmorWindow::FixedClose() {
  char path[kPathSize];
  // A timetable that could not be read is never written over from the empty one.
  if (SideFileUnreadable(SideFile::FixedData)) return;
  if (!StoreSideFile(SideFile::FixedData, Handle) && DataFilePath("FixedData", path))
    TraceLog->OpenFailed("TYavmorWindow::FixedClose", "FixedData", path);
}

void TYavmorWindow::CelebrateOpen() {
  char path[kPathSize];
  if (!Opened(LoadSideFile(SideFile::Holidays, Handle)) && DataFilePath("祝日ﾌｧｲﾙ", path)) {
    TraceLog->Write("TYavmorWindow::CelebrateOpen:祝日ﾌｧｲﾙオープン失敗\n");
    TraceLog->Printf("TYavmorWindow::CelebrateOpen:filename=%s ret=%d\n", path, -1);
  }
}

void TYavmorWindow::CelebrateClose() {
  char path[kPathSize];
  if (SideFileUnreadable(SideFile::Holidays)) return;
  if (!StoreSideFile(SideFile::Holidays, Handle) && DataFilePath("祝日ﾌｧｲﾙ", path))
    TraceLog->OpenFailed("TYavmorWindow::CelebrateClose", "", path);
}

void TYavmorWindow::DayInfomation() {
  char path[kPathSize];
  std::vector<unsigned char> data;
  if (!DataFilePath("dayInfo", path)) return;
  // The file is only read: its records past those consulted are never needed.
  if (!Opened(ReadRecordFile(path, data, kDayInfoMaxRecords * sizeof(DayInfoRecord)))) {
    TraceLog->Write("TYavmorWindow:DayInfomation:dayInfoファイルオープン失敗\n");
    TraceLog->Printf("TYavmorWindow::DayInfomation:filename=%s ret=%d\n", path, -1);
    return;
  }
  char note[kDayNoteSize];
  FindDayNote(data.data(), data.size(), (SelectedDate.tm_mon + 1) * 100 + SelectedDate.tm_mday, note);
  if (TheSettings->StatusBar) TheSettings->StatusBar->SetText(note);
}

void TYavmorWindow::ReadFixedAlarms() {
  char path[kPathSize];
  TheFixedAlarmTable = FixedAlarmTable{};
  if (!Opened(LoadSideFile(SideFile::FixedAlarm, Handle)) && DataFilePath("FixedAlarm", path))
    TraceLog->OpenFailed("TYavmorWindow::SetupWindow", "定時アラーム", path);
}
