// The views read from the day files of the current library at every
// regeneration: the week, undecided-week, month and month TO-DO views, and the
// week TO-DO table.
#include <cstring>
#include <vector>

#include "core/day_file_name.h"
#include "core/line_buffer.h"
#include "core/overview_view.h"
#include "core/view_state.h"
#include "sheet/yavmor_window.h"
#include "shell/day_file_bytes.h"
#include "shell/library_file.h"
#include "shell/loaded_day.h"
#include "shell/mirnowllog.h"
#include "shell/shared_dates.h"

void TYavmorWindow::ScheDisplay2(bool undecidedOnly) {
  OverviewDay days[kWeekDays];
  WeekViewDays(WeekDates, days);
  RenderOverview("TYavmorWindow::ScheDisplay2", undecidedOnly ? OverviewKind::WeekUndecided : OverviewKind::Week,
                 days, kWeekDays);
}

void TYavmorWindow::ScheDisplay4() {
  OverviewDay days[kMonthDaysMax];
  int n = MonthViewDays(SelectedDate.tm_year, SelectedDate.tm_mon, MonthFirstWeekday, MonthLength, days);
  RenderOverview("TYavmorWindow::ScheDisplay4", OverviewKind::Month, days, n);
}

void TYavmorWindow::ScheDisplay5() {
  OverviewDay days[kMonthDaysMax];
  int n = MonthViewDays(SelectedDate.tm_year, SelectedDate.tm_mon, MonthFirstWeekday, MonthLength, days);
  RenderOverview("TYavmorWindow::ScheDisplay5", OverviewKind::MonthTodo, days, n);
}

void TYavmorWindow::ScheDisplay3() {
  DispFlush(*Buffer, View);
  std::memset(&TodoTable, 0, sizeof TodoTable);
  const char* where = "TYavmorWindow::ScheDisplay3";
  if (!ReadViewLibrary(where)) return;
  std::vector<unsigned char> data;
  for (int i = 0; i < kTodoTableDays; ++i) {
    StartWeekTodoDay(TodoTable.Days[i], WeekDates[i]);
    bool read = ReadViewDay(where, WeekDates[i], data);
    CollectWeekTodoDay(TodoTable.Days[i], read ? data.data() : nullptr, read ? data.size() : 0);
  }
}

void TYavmorWindow::RenderOverview(const char* where, OverviewKind kind, const OverviewDay* days, int count) {
  DispFlush(*Buffer, View);
  if (!ReadViewLibrary(where)) return;
  OverviewRenderer view(*Buffer, kind);
  std::vector<unsigned char> data;
  for (int i = 0; i < count; ++i) {
    if (ReadViewDay(where, days[i].Date, data))
      view.AddDay(days[i], data.data(), data.size());
    else
      view.AddDay(days[i], nullptr, 0);  // a day without a file is a day without items
  }
  Buffer->Finish();
}

bool TYavmorWindow::ReadViewLibrary(const char* where) {
  if (TheLoadedDay.ReadLibrary(where)) {
    ViewLibraryReported = false;
    return true;
  }
  // Painting renders the view at every regeneration: the notice comes once, in
  // front of the frame, and the view stays empty.
  if (!ViewLibraryReported) {
    ViewLibraryReported = true;
    ReportMissingLibrary(Parent ? Parent->GetHandle() : Handle);
  }
  return false;
}

bool TYavmorWindow::ReadViewDay(const char* where, int32_t yymmdd, std::vector<unsigned char>& data) {
  char stem[kDayFileStemSize];
  char path[kDayPathSize];
  bool named = OverviewDayFileStem(stem, yymmdd) &&
               MakeDayFilePath(path, sizeof path, TheLoadedDay.Library.Parent, TheLoadedDay.Library.Name, stem);
  if (named && ReadDayFileBytes(path, data)) return true;
  TraceLog->OpenFailed(where, "", named ? path : stem);
  return false;
}
