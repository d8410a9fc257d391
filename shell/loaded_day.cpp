/*
 * Moves a day between its file and memory. Open clears the day, finds the library, builds the path
 * from it and the date, then lets File read the bytes and ReadDayFile parse them. Path and File
 * carry the outcome to Save and CanTakeChange. Changes have to be saved before the next Open,
 * which clears the items without writing them.
 */
#include "shell/loaded_day.h"

#include <cstring>
#include <vector>

#include "core/day_file_name.h"
#include "core/day_file_reader.h"
#include "core/day_file_writer.h"
#include "shell/library_file.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "shell/shared_dates.h"
#include "winkit/record_file.h"

LoadedDay TheLoadedDay;

// These references stay bound to the members of the one object for the whole run, so Reset and
// Open empty those members in place.
ScheduleItem (&DaySchedules)[kDayItemCount] = TheLoadedDay.Schedules;
TodoItem (&DayTodos)[kDayItemCount] = TheLoadedDay.Todos;
TodoItem& TodoClipboard = TheLoadedDay.Clipboard;
char (&CurrentDayPath)[kPathSize] = TheLoadedDay.Path;
AlarmTable& TheAlarmTable = TheLoadedDay.Alarms;

void LoadedDay::Reset() {
  Record = DayRecord{};
  std::memset(Schedules, 0, sizeof Schedules);
  std::memset(Todos, 0, sizeof Todos);
  Clipboard = TodoItem{};
  Path[0] = 0;
  Header = MrdHeader{};
  Library = LibraryRecord{};
  File.Start("");
  Alarms = AlarmTable{};
}

bool LoadedDay::ReadLibrary(const char* where) {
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
    // Library changes on Found alone; after a failed lookup it still holds the library read
    // before.
    Library = record;
  }
  return lookup == LibraryLookup::Found;
}

void LoadedDay::Open(const std::tm& date, const std::tm& today, HWND owner, const char* where) {
  ClearLoadedDay(Header, Record, Schedules, Todos);
  // Path and read state are cleared before the library lookup, so when that fails Save finds no
  // path and cannot write to the previous day's file.
  File.Start("");
  Path[0] = 0;
  if (!ReadLibrary(where)) {
    ReportMissingLibrary(nullptr);
  } else {
    char stem[kDayFileStemSize];
    // tm_mon counts from 0: for 5 March it is 2, and the stem is made from month 3 and day 5.
    MakeDayFileStem(stem, date.tm_year, date.tm_mon + 1, date.tm_mday);
    // Set before the read, so that a day without a file yet has its name in the header too.
    SetMrdHeaderName(Header, stem);
    if (!MakeDayFilePath(Path, sizeof Path, Library.Parent, Library.Name, stem)) {
      TraceLog->Printf("%s:パスが長すぎます:%s\n", where, Library.Name);
    } else {
      std::vector<unsigned char> data;
      FileRead read = File.Read(Path, data, kDayFileMaxBytes, owner);
      if (read == FileRead::Whole || read == FileRead::Larger) {
        // A false answer marks the read as partial, so the next save first keeps a copy of the old
        // bytes.
        if (!ReadDayFile(data.data(), data.size(), Header, Record, Schedules, Todos)) File.TookPart();
      } else {
        TraceLog->OpenFailed(where, "", Path, "schefilename");
      }
    }
  }
  // Opening another date leaves Alarms alone, so today's alarms survive while other days are
  // looked at.
  if (date.tm_mday == today.tm_mday && date.tm_mon == today.tm_mon && date.tm_year == today.tm_year)
    BuildAlarmTable(Alarms, Record, Schedules, Todos, ProductKey->ReadDword("E2_TODO"));
}

void LoadedDay::Save(HWND owner, const char* where) {
  // A file that could not be read is never written over: the user was told when
  // it was read.
  if (Path[0] == 0 || File.IsUnreadable()) return;
  if (!DayFileWanted(Record, RecordFileExists(Path))) return;
  // The clock is read before TodayDate is copied, so the stamp carries the time of this save.
  ReadClock();
  StampTime now{TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday,
                TodayDate.tm_hour, TodayDate.tm_min,     TodayDate.tm_sec};
  if (File.Write(WriteDayFile(Header, Record, Schedules, Todos, now), owner)) return;
  // The old file stays as it was, and the user was told.
  TraceLog->Printf("%s:ファイル書き込み失敗\n", where);
  TraceLog->Printf("%s:schefilename=%s ret=%d\n", where, Path, -1);
}

bool LoadedDay::CanTakeChange(HWND owner) const {
  if (Path[0] == 0) {
    ReportMissingLibrary(owner);
    return false;
  }
  return File.CheckWritable(owner);
}
