/*
 * Asks for a target file, checks that the current library record can be read, and only then has
 * collect gather the table whose HTML page is written, so a cancelled file dialog costs no
 * gathering.
 */
#include "dialogs/mtr_html.h"

#include <string>

#include "core/todo_table_html.h"
#include "core/week_html.h"
#include "dialogs/html_save.h"
#include "shell/library_file.h"
#include "shell/mirnowllog.h"
#include "shell/shared_dates.h"
#include "winkit/seam.h"

void MtrHtml::HtmlMake(HWND parent, const std::function<const WeekTodoTable&()>& collect) {
  std::string path;
  if (!AskHtmlFile(parent, "B6_DIR", WeekHtmlFileName(WeekDates, "TBL"), path)) return;
  LibraryRecord library;
  char listPath[kPathSize];
  if (ReadCurrentLibraryRecord(library, listPath) != LibraryLookup::Found) {
    TraceLog->OpenFailed("MtrHtml::HtmlMake", "MIRNLIBN32", listPath);
    // After a failed lookup the chosen file is still written, with empty content, and collect is
    // not called.
    WriteHtmlFile(parent, "MtrHtml::HtmlMake", path, "");
    ReportMissingLibrary(nullptr);
    return;
  }
  // The table of the week the page is named after, whatever a paint did before.
  WriteHtmlFile(parent, "MtrHtml::HtmlMake", path, TodoTableHtml(WeekDates, collect()));
}
