// A modal property sheet and its pages. The sheet makes a page's window the first
// time its tab is selected (the start page at once) and sends the apply
// notification (OK or the Apply button) only to pages that were made.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <vector>

#include "winkit/dialog.h"

class TPropertyPage;

class TPropertySheet : public TWindow {
 public:
  TPropertySheet(TWindow* parent, const char* title, UINT startPage = 0, bool isWizard = false,
                 DWORD flags = PSH_DEFAULT);
  ~TPropertySheet() override;

  // Runs the sheet over its parent with the pages in construction order; the
  // system's result (-1 when the sheet could not be shown).
  INT_PTR Execute();

 private:
  friend class TPropertyPage;
  std::vector<TPropertyPage*> Pages;
  UINT StartPage;
  bool Wizard;
  DWORD Flags;
};

// Runs a sheet that its opener made on the heap for this one run, then deletes
// it; its pages, which the opener keeps, outlive it. Returns the sheet's result.
INT_PTR ExecuteDialog(std::unique_ptr<TPropertySheet> sheet);

class TPropertyPage : public TDialog {
 public:
  // A page from a dialog template whose caption is the tab's title.
  TPropertyPage(TPropertySheet* parent, UINT resourceId);
  ~TPropertyPage() override;

  // The apply notification. The base checks the page (CanClose); false keeps
  // the sheet open on it. A page writes its settings after the base said yes.
  virtual bool Apply();
  // Tells the sheet that the page holds changes, which enables Apply.
  void SetChanged();
  // True once the page was applied, by OK or by the Apply button.
  bool WasApplied() const { return Applied; }

 private:
  friend class TPropertySheet;
  PROPSHEETPAGEA Describe();
  LRESULT EvNotify(WPARAM w, LPARAM l);
  static INT_PTR CALLBACK PageDlgProc(HWND h, UINT msg, WPARAM w, LPARAM l);

  TPropertySheet* Sheet;
  UINT TemplateId;
  bool Applied = false;

  DECLARE_RESPONSE_TABLE(TPropertyPage);
};
