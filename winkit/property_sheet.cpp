#include "winkit/property_sheet.h"

#include <algorithm>

TPropertySheet::TPropertySheet(TWindow* parent, const char* title, UINT startPage, bool isWizard, DWORD flags)
    : TWindow(parent, title), StartPage(startPage), Wizard(isWizard), Flags(flags) {}

TPropertySheet::~TPropertySheet() {
  for (TPropertyPage* page : Pages) page->Sheet = nullptr;
}

INT_PTR TPropertySheet::Execute() {
  std::vector<PROPSHEETPAGEA> pages;
  for (TPropertyPage* page : Pages) pages.push_back(page->Describe());
  PROPSHEETHEADERA header{};
  header.dwSize = sizeof header;
  header.dwFlags = Flags | PSH_PROPSHEETPAGE | (Wizard ? PSH_WIZARD : 0);
  // A child window cannot own the sheet: its top-level window does, and is
  // disabled while the sheet runs, as for a dialog box.
  header.hwndParent = Parent ? ::GetAncestor(Parent->GetHandle(), GA_ROOT) : nullptr;
  header.hInstance = ::GetModuleHandleA(nullptr);
  header.pszCaption = Title.c_str();
  header.nPages = static_cast<UINT>(pages.size());
  header.nStartPage = StartPage;
  header.ppsp = pages.data();
  return ::PropertySheetA(&header);
}

INT_PTR ExecuteDialog(std::unique_ptr<TPropertySheet> sheet) { return sheet->Execute(); }

DEFINE_RESPONSE_TABLE1(TPropertyPage, TDialog)
  EV_MESSAGE(WM_NOTIFY, EvNotify),
END_RESPONSE_TABLE;

TPropertyPage::TPropertyPage(TPropertySheet* parent, UINT resourceId)
    : TDialog(parent, resourceId), Sheet(parent), TemplateId(resourceId) {
  if (Sheet) Sheet->Pages.push_back(this);
}

TPropertyPage::~TPropertyPage() {
  if (Sheet) {
    auto& pages = Sheet->Pages;
    pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
  }
}

bool TPropertyPage::Apply() {
  if (!CanClose()) return false;
  Applied = true;
  return true;
}

void TPropertyPage::SetChanged() {
  if (Handle) ::SendMessageA(::GetParent(Handle), PSM_CHANGED, reinterpret_cast<WPARAM>(Handle), 0);
}

PROPSHEETPAGEA TPropertyPage::Describe() {
  PROPSHEETPAGEA page{};
  page.dwSize = sizeof page;
  page.dwFlags = PSP_DEFAULT;
  page.hInstance = ::GetModuleHandleA(nullptr);
  page.pszTemplate = MAKEINTRESOURCEA(TemplateId);
  page.pfnDlgProc = PageDlgProc;
  page.lParam = reinterpret_cast<LPARAM>(this);
  return page;
}

LRESULT TPropertyPage::EvNotify(WPARAM, LPARAM l) {
  const NMHDR* header = reinterpret_cast<const NMHDR*>(l);
  if (header->code == static_cast<UINT>(PSN_APPLY)) return Apply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
  return DefaultProcessing();
}

INT_PTR CALLBACK TPropertyPage::PageDlgProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  // A page's WM_INITDIALOG carries the sheet's copy of its description.
  if (msg == WM_INITDIALOG && !FromHandle(h)) {
    auto* self = reinterpret_cast<TPropertyPage*>(reinterpret_cast<const PROPSHEETPAGEA*>(l)->lParam);
    self->Attach(h);
  }
  return StdDlgProc(h, msg, w, l);
}
