// The commands of the address book and of the HTML exports.
#include <memory>

#include "addressbook/inyu.h"
#include "addressbook/jinmei_list.h"
#include "core/view_state.h"
#include "dialogs/date_html.h"
#include "dialogs/mtr_html.h"
#include "dialogs/week_html.h"
#include "sheet/yavmor_window.h"

void TYavmorWindow::CmAddressBook() {
  // The unique_ptr hands ownership of the dialog to ExecuteDialog.
  ExecuteDialog(std::make_unique<JinmeiList>(this));
}

void TYavmorWindow::CmImportAddresses() {
  ExecuteDialog(std::make_unique<Inyu>(this));
}

void TYavmorWindow::CmDetailToHtml() {
  DateHtml exporter;
  exporter.HtmlMake(Handle);
}

void TYavmorWindow::CmSummaryToHtml() {
  WeekHtml exporter;
  exporter.HtmlMake(Handle);
}

void TYavmorWindow::CmTodoTableToHtml() {
  // The window is switched to the weekly TO-DO table and stays in that mode after the export.
  View.DisplayMode = kModeWeekTodoTable;
  Invalidate(true);
  MtrHtml exporter;
  exporter.HtmlMake(Handle, [this]() -> const WeekTodoTable& {
    ScheDisplay3();
    return TodoTable;
  });
}
