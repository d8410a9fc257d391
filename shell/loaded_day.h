// The loaded day: the one day whose items the program holds, of the selected date
// in the current library. The object owns what the day is made of (its record, the
// two item tables, its file's header, the library and the path it belongs to, what
// the read of its file found, the TO-DO kept for cut and paste and today's alarms)
// and opens and saves it. The main window's ScheOpen and ScheClose and the names
// below are the entries the rest of the program knows it by.
#pragma once
#include <windows.h>

#include <ctime>

#include "core/alarm_table.h"
#include "core/day_record.h"
#include "core/library_list.h"
#include "core/mrd_document.h"
#include "shell/data_path.h"
#include "shell/kept_file.h"

class LoadedDay {
 public:
  // Empties everything, as at the program's start.
  void Reset();
  // Reads the current library's record into Library; false, logged under where,
  // when the list or a whole record of it is missing.
  bool ReadLibrary(const char* where);
  // Loads the day of date (two-digit year) from the current library, logged under
  // where; a missing library is told, a day file that could not be read is told
  // in boxes owned by owner. When date is today, today's alarms are rebuilt.
  void Open(const std::tm& date, const std::tm& today, HWND owner, const char* where);
  // Writes the day to the file it was loaded from, the clock read for its stamp:
  // nothing without a library or over a file that could not be read, and no file
  // for an empty day that had none. A failed write is told and logged under where.
  void Save(HWND owner, const char* where);
  // Whether the day can take a change: there is a library to save it into and its
  // file was readable. Otherwise the user is told.
  bool CanTakeChange(HWND owner) const;

  DayRecord Record{};                      // behind TheDayRecord
  ScheduleItem Schedules[kDayItemCount]{};
  TodoItem Todos[kDayItemCount]{};
  TodoItem Clipboard{};                    // one TO-DO kept for cut and paste
  char Path[kPathSize] = "";               // the file the day is saved to; empty: none
  MrdHeader Header{};                      // as read, or stamped at the first save
  LibraryRecord Library{};                 // the current library as last read
  KeptFile File{"予定ファイル"};           // the read of Path, which decides what a save may do
  AlarmTable Alarms{};                     // today's alarms
};

extern LoadedDay TheLoadedDay;

// The names the program knows the loaded day's parts by.
extern ScheduleItem (&DaySchedules)[kDayItemCount];
extern TodoItem (&DayTodos)[kDayItemCount];
extern TodoItem& TodoClipboard;
extern char (&CurrentDayPath)[kPathSize];
extern AlarmTable& TheAlarmTable;
