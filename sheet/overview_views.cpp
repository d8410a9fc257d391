// The week, undecided-week, month and month TO-DO views: read from the day files
// of the current library at every regeneration.
#include <vector>

#include "core/day_file_name.h"
#include "core/line_buffer.h"
#include "core/overview_view.h"
#include "core/view_state.h"
#include "dialogs/shared_dates.h"
#include "sheet/file_io.h"
#include "sheet/yavmor_window.h"
#include "shell/mirnowllog.h"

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

void TYavmorWindow::RenderOverview(const char* where, OverviewKind kind, const OverviewDay* days, int count) {
  DispFlush(*Buffer, View);
  if (!ReadCurrentLibrary(where)) {
    // Painting runs this at every regeneration: the notice comes once, in front
    // of the frame, and the view stays empty.
    if (!ViewLibraryReported) {
      ViewLibraryReported = true;
      ReportMissingLibrary(Parent ? Parent->GetHandle() : Handle);
    }
    return;
  }
  ViewLibraryReported = false;
  OverviewRenderer view(*Buffer, kind);
  std::vector<unsigned char> data;
  for (int i = 0; i < count; ++i) {
    char stem[kDayFileStemSize];
    char path[kDayPathSize];
    bool named = OverviewDayFileStem(stem, days[i].Date) &&
                 MakeDayFilePath(path, sizeof path, LibraryParent, LibraryName, stem);
    if (named && ReadRecordFile(path, data)) {
      view.AddDay(days[i], data.data(), data.size());
    } else {
      // A day without a file is a day without items.
      TraceLog->OpenFailed(where, "", named ? path : stem);
      view.AddDay(days[i], nullptr, 0);
    }
  }
  Buffer->Finish();
}
