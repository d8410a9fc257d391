// Loading and saving the selected date's day file of the current library.
#include <windows.h>

#include <cstring>
#include <vector>

#include "core/day_file_name.h"
#include "core/day_file_reader.h"
#include "core/day_file_writer.h"
#include "core/library_list.h"
#include "sheet/yavmor_window.h"
#include "shell/data_path.h"
#include "shell/library_file.h"
#include "shell/loaded_day.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "winkit/dialog.h"
#include "winkit/record_file.h"
#include "winkit/seam.h"

bool TYavmorWindow::ReadCurrentLibrary(const char* where) {
  char listPath[kPathSize];
  LibraryRecord record;
  LibraryLookup lookup = ReadCurrentLibraryRecord(record, listPath);
  if (lookup == LibraryLookup::NoList) {
    TraceLog->OpenFailed(where, "MIRNLIBN32", listPath);
  } else if (lookup == LibraryLookup::NoRecord) {
    TraceLog->Printf("%s:D1_LIBNUM=%lu MIRNLIBN32に該当レコードなし\n", where, ProductKey->ReadDword("D1_LIBNUM"));
  } else if (lookup == LibraryLookup::Damaged) {
    TraceLog->Printf("%s:D1_LIBNUM=%lu MIRNLIBN32のレコードが壊れています\n", where, ProductKey->ReadDword("D1_LIBNUM"));
  } else {
    std::memcpy(LibraryParent, record.Parent, sizeof LibraryParent);
    std::memcpy(LibraryName, record.Name, sizeof LibraryName);
  }
  return lookup == LibraryLookup::Found;
}

void TYavmorWindow::ScheOpen() {
  DayInfomation();
  ClearLoadedDay(LoadedHeader, *TheDayRecord, DaySchedules, DayTodos);
  bool library = ReadCurrentLibrary("TYavmorWindow::ScheOpen");
  LoadedDayFile.Start("");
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
      FileRead read = LoadedDayFile.Read(CurrentDayPath, data, kDayFileMaxBytes, Handle);
      if (read == FileRead::Whole || read == FileRead::Larger) {
        if (!ReadDayFile(data.data(), data.size(), LoadedHeader, *TheDayRecord, DaySchedules, DayTodos))
          LoadedDayFile.TookPart();
      } else {
        TraceLog->OpenFailed("TYavmorWindow::ScheOpen", "", CurrentDayPath, "schefilename");
      }
    }
  }
  if (SelectedDate.tm_mday == TodayDate.tm_mday && SelectedDate.tm_mon == TodayDate.tm_mon &&
      SelectedDate.tm_year == TodayDate.tm_year)
    BuildAlarmTable(TheAlarmTable, *TheDayRecord, DaySchedules, DayTodos, ProductKey->ReadDword("E2_TODO"));
}

void TYavmorWindow::ScheClose() {
  // Without a path (no library) the day has nowhere to go; a file that could not
  // be read is never written over (the user was told when it was read).
  if (CurrentDayPath[0] == 0 || LoadedDayFile.IsUnreadable()) return;
  if (!DayFileWanted(*TheDayRecord, RecordFileExists(CurrentDayPath))) return;
  ReadClock();
  StampTime now{TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday,
                TodayDate.tm_hour, TodayDate.tm_min,     TodayDate.tm_sec};
  std::vector<unsigned char> bytes = WriteDayFile(LoadedHeader, *TheDayRecord, DaySchedules, DayTodos, now);
  if (LoadedDayFile.Write(bytes, Handle)) return;
  // The old file stays as it was, and the user was told.
  TraceLog->Printf("TYavmorWindow::ScheClose:ファイル書き込み失敗\n");
  TraceLog->Printf("TYavmorWindow::ScheClose:schefilename=%s ret=%d\n", CurrentDayPath, -1);
}

bool TYavmorWindow::CanEditDay() {
  if (CurrentDayPath[0] == 0) {
    ReportMissingLibrary(Handle);
    return false;
  }
  return LoadedDayFile.CheckWritable(Handle);
}

bool TYavmorWindow::RunDayDialog(TDialog& dialog, SheetRepaint repaint) {
  const bool ok = CanEditDay() && dialog.Execute() == IDOK;
  if (ok) {
    ScheClose();
    ScheOpen();
  }
  if (repaint == SheetRepaint::Whole) {
    View.PaintRequest = kPaintAll;
    View.ExtraLineRequest = kExtraNone;
    Invalidate(true);
  }
  return ok;
}
