// The main window's side files in the data directory: the fixed timetable, the
// holiday table, the day notes and the periodic alarms.
#include <vector>

#include "core/day_info.h"
#include "core/fixed_data.h"
#include "core/holiday_table.h"
#include "dialogs/shared_dates.h"
#include "sheet/file_io.h"
#include "sheet/yavmor_window.h"
#include "shell/data_path.h"
#include "shell/mirnowllog.h"
#include "shell/settings_record.h"
#include "shell/shared_records.h"
#include "winkit/status_bar.h"

FixedAlarmTable TheFixedAlarmTable;

void TYavmorWindow::FixedOpen() {
  char path[kPathSize];
  std::vector<unsigned char> data;
  if (!DataFilePath("FixedData", path)) return;
  if (!ReadRecordFile(path, data)) {
    TraceLog->OpenFailed("TYavmorWindow::FixedOpen", "FixedData", path);
    return;
  }
  ParseFixedData(data.data(), data.size(), *TheFixedDataRecord);
}

void TYavmorWindow::FixedClose() {
  char path[kPathSize];
  if (!DataFilePath("FixedData", path)) return;
  if (!WriteRecordFile(path, SerializeFixedData(*TheFixedDataRecord)))
    TraceLog->OpenFailed("TYavmorWindow::FixedClose", "FixedData", path);
}

void TYavmorWindow::CelebrateOpen() {
  char path[kPathSize];
  std::vector<unsigned char> data;
  if (!DataFilePath("祝日ﾌｧｲﾙ", path)) return;
  if (!ReadRecordFile(path, data)) {
    TraceLog->Write("TYavmorWindow::CelebrateOpen:祝日ﾌｧｲﾙオープン失敗\n");
    TraceLog->Printf("TYavmorWindow::CelebrateOpen:filename=%s ret=%d\n", path, -1);
    return;
  }
  ParseHolidayTable(data.data(), data.size(), TheDayRecord->Holidays);
}

void TYavmorWindow::CelebrateClose() {
  char path[kPathSize];
  if (!DataFilePath("祝日ﾌｧｲﾙ", path)) return;
  if (!WriteRecordFile(path, SerializeHolidayTable(TheDayRecord->Holidays)))
    TraceLog->OpenFailed("TYavmorWindow::CelebrateClose", "", path);
}

void TYavmorWindow::DayInfomation() {
  char path[kPathSize];
  std::vector<unsigned char> data;
  if (!DataFilePath("dayInfo", path)) return;
  if (!ReadRecordFile(path, data)) {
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
  std::vector<unsigned char> data;
  TheFixedAlarmTable = FixedAlarmTable{};
  if (!DataFilePath("FixedAlarm", path)) return;
  if (!ReadRecordFile(path, data)) {
    TraceLog->OpenFailed("TYavmorWindow::SetupWindow", "定時アラーム", path);
    return;
  }
  TheFixedAlarmTable = ParseFixedAlarmTable(data.data(), data.size());
}
