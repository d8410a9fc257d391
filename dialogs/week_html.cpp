#include "dialogs/week_html.h"

#include <string>
#include <vector>

#include "core/day_file_name.h"
#include "core/week_html.h"
#include "dialogs/html_save.h"
#include "shell/day_file_bytes.h"
#include "shell/library_file.h"
#include "shell/mirnowllog.h"
#include "shell/shared_dates.h"
#include "winkit/seam.h"

void WeekHtml::HtmlMake(HWND parent) {
  std::string path;
  if (!AskHtmlFile(parent, "B5_DIR", WeekHtmlFileName(WeekDates), path)) return;
  LibraryRecord library;
  char listPath[kPathSize];
  if (ReadCurrentLibraryRecord(library, listPath) != LibraryLookup::Found) {
    TraceLog->OpenFailed("WeekHtml::HtmlMake", "MIRNLIBN32", listPath);
    WriteHtmlFile(parent, "WeekHtml::HtmlMake", path, "");
    ReportMissingLibrary(nullptr);
    return;
  }
  HtmlLines page;
  AppendWeekHtmlHead(page, WeekDates, "<TH>タイトル</TH>");
  for (int i = 0; i < 7; ++i) {
    char stem[kDayFileStemSize], dayPath[kDayPathSize];
    WeekDayFileStem(stem, WeekDates[i]);
    std::vector<unsigned char> file;
    bool opened = MakeDayFilePath(dayPath, sizeof dayPath, library.Parent, library.Name, stem) &&
                  ReadDayFileBytes(dayPath, file);
    if (!opened) TraceLog->OpenFailed("WeekHtml::HtmlMake", "", dayPath);
    AppendWeekDayRow(page, i, WeekDates[i], opened ? file.data() : nullptr, file.size());
  }
  page.Text(kHtmlTail);
  WriteHtmlFile(parent, "WeekHtml::HtmlMake", path, page.Bytes());
}
