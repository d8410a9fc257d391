// Loading and saving the selected date's day file of the current library.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/day_file_name.h"
#include "core/day_file_reader.h"
#include "core/day_file_writer.h"
#include "core/library_list.h"
#include "dialogs/shared_dates.h"
#include "sheet/file_io.h"
#include "sheet/library_file.h"
#include "sheet/loaded_day.h"
#include "sheet/yavmor_window.h"
#include "shell/data_path.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "shell/shared_records.h"
#include "winkit/seam.h"

bool TYavmorWindow::ReadCurrentLibrary(const char* where) {
  char listPath[kPathSize];
  LibraryRecord record;
  LibraryLookup lookup = ReadCurrentLibraryRecord(record, listPath);
  if (lookup == LibraryLookup::NoList) {
    TraceLog->OpenFailed(where, "MIRNLIBN32", listPath);
  } else if (lookup == LibraryLookup::NoRecord) {
    TraceLog->Printf("%s:D1_LIBNUM=%lu MIRNLIBN32に該当レコードなし\n", where, ProductKey->ReadDword("D1_LIBNUM"));
  } else {
    std::memcpy(LibraryParent, record.Parent, sizeof LibraryParent);
    std::memcpy(LibraryName, record.Name, sizeof LibraryName);
  }
  return lookup == LibraryLookup::Found;
}

void TYavmorWindow::ReportMissingLibrary(HWND owner) {
  Seam().MessageBox(owner, "YAV(MIRN)ライブラリは未登録です。", "通告", MB_ICONEXCLAMATION | MB_OK);
}

void TYavmorWindow::ScheOpen() {
  DayInfomation();
  ClearLoadedDay(LoadedHeader, *TheDayRecord, DaySchedules, DayTodos);
  bool library = ReadCurrentLibrary("TYavmorWindow::ScheOpen");
  if (!library) {
    CurrentDayPath[0] = 0;
    ReportMissingLibrary(nullptr);
  }
  if (library) {
    char stem[kDayFileStemSize];
    MakeDayFileStem(stem, SelectedDate.tm_year, SelectedDate.tm_mon + 1, SelectedDate.tm_mday);
    SetMrdHeaderName(LoadedHeader, stem);
    if (!MakeDayFilePath(CurrentDayPath, sizeof CurrentDayPath, LibraryParent, LibraryName, stem)) {
      TraceLog->Printf("TYavmorWindow::ScheOpen:パスが長すぎます:%s\n", LibraryName);
    } else {
      std::vector<unsigned char> data;
      if (ReadRecordFile(CurrentDayPath, data))
        ReadDayFile(data.data(), data.size(), LoadedHeader, *TheDayRecord, DaySchedules, DayTodos);
      else
        TraceLog->OpenFailed("TYavmorWindow::ScheOpen", "", CurrentDayPath, "schefilename");
    }
  }
  if (SelectedDate.tm_mday == TodayDate.tm_mday && SelectedDate.tm_mon == TodayDate.tm_mon &&
      SelectedDate.tm_year == TodayDate.tm_year)
    BuildAlarmTable(TheAlarmTable, *TheDayRecord, DaySchedules, DayTodos, ProductKey->ReadDword("E2_TODO"));
}

void TYavmorWindow::ScheClose() {
  // Without a path (no library) the day has nowhere to go.
  if (CurrentDayPath[0] == 0) return;
  if (!DayFileWanted(*TheDayRecord, RecordFileExists(CurrentDayPath))) return;
  ReadClock();
  StampTime now{TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday,
                TodayDate.tm_hour, TodayDate.tm_min,     TodayDate.tm_sec};
  std::vector<unsigned char> bytes = WriteDayFile(LoadedHeader, *TheDayRecord, DaySchedules, DayTodos, now);
  if (WriteRecordFile(CurrentDayPath, bytes)) return;
  // The old file stays as it was; the user must know the day was not saved.
  TraceLog->Printf("TYavmorWindow::ScheClose:ファイル書き込み失敗\n");
  TraceLog->Printf("TYavmorWindow::ScheClose:schefilename=%s ret=%d\n", CurrentDayPath, -1);
  char text[kPathSize + 64];
  std::snprintf(text, sizeof text, "予定ファイルを保存できませんでした。\n%s", CurrentDayPath);
  Seam().MessageBox(Handle, text, "警告", MB_ICONEXCLAMATION | MB_OK);
}
