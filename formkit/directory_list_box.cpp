#include "formkit/directory_list_box.h"

#include <algorithm>
#include <cstring>

#include "core/sjis.h"
#include "formkit/application.h"
#include "formkit/drive_combo_box.h"
#include "formkit/form.h"

namespace formkit {

namespace {

// Offsets of the backslashes that are characters of their own.
std::vector<size_t> Separators(const std::string& path) {
  std::vector<size_t> at;
  for (size_t i = 0; i < path.size();) {
    unsigned char c = static_cast<unsigned char>(path[i]);
    if (IsSjisLead(c) && i + 1 < path.size()) {
      i += 2;
      continue;
    }
    if (c == '\\') at.push_back(i);
    ++i;
  }
  return at;
}

// The sub-directories of dir, sorted without regard to case.
std::vector<std::string> SubDirectories(const std::string& dir, bool endsInSeparator) {
  std::vector<std::string> names;
  std::string pattern = dir + (endsInSeparator ? "*" : "\\*");
  WIN32_FIND_DATAA found;
  HANDLE h = ::FindFirstFileA(pattern.c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    if (!std::strcmp(found.cFileName, ".") || !std::strcmp(found.cFileName, "..")) continue;
    names.push_back(found.cFileName);
  } while (::FindNextFileA(h, &found));
  ::FindClose(h);
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return ::lstrcmpiA(a.c_str(), b.c_str()) < 0; });
  return names;
}

// A folder drawn as two rectangles: its tab and its body, open ones lighter.
void DrawFolder(HDC dc, int x, int y, int h, bool open) {
  HBRUSH fill = ::CreateSolidBrush(open ? RGB(255, 236, 150) : RGB(230, 190, 80));
  HPEN edge = ::CreatePen(PS_SOLID, 1, RGB(120, 90, 20));
  HGDIOBJ oldBrush = ::SelectObject(dc, fill);
  HGDIOBJ oldPen = ::SelectObject(dc, edge);
  int top = y + (h - 10) / 2;
  ::Rectangle(dc, x, top, x + 6, top + 3);
  ::Rectangle(dc, x, top + 2, x + 14, top + 11);
  ::SelectObject(dc, oldBrush);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(fill);
  ::DeleteObject(edge);
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(TForm* form, int id, int itemHeight) : TControl(form, id) {
  ::SendMessageA(Window, LB_SETITEMHEIGHT, 0, MAKELPARAM(itemHeight, 0));
  char here[MAX_PATH] = "";
  ::GetCurrentDirectoryA(sizeof here, here);
  SetDirectory(here);
}

DWORD TDirectoryListBox::SetDirectory(const char* dir) {
  char full[MAX_PATH];
  DWORD n = ::GetFullPathNameA(*dir ? dir : ".", sizeof full, full, nullptr);
  if (n == 0) return ::GetLastError();
  if (n >= sizeof full) return ERROR_FILENAME_EXCED_RANGE;
  if (!::SetCurrentDirectoryA(full)) return ::GetLastError();
  char now[MAX_PATH] = "";
  n = ::GetCurrentDirectoryA(sizeof now, now);
  Current = n > 0 && n < sizeof now ? now : full;
  Fill();
  if (DriveCombo && DriveCombo->Drive() != Drive()) DriveCombo->ShowDrive(Drive());
  return 0;
}

DWORD TDirectoryListBox::SetDrive(char letter) {
  char drive[3] = {letter, ':', 0};
  return SetDirectory(drive);
}

char TDirectoryListBox::Drive() const {
  if (Current.size() < 2 || Current[1] != ':') return 0;
  char c = Current[0];
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void TDirectoryListBox::Fill() {
  Items.clear();
  std::vector<size_t> cuts = Separators(Current);
  // The root keeps its backslash (C:\); a network path's root is \\server\share.
  size_t first = Current.rfind("\\\\", 0) == 0 ? 3 : 0;
  size_t rootEnd = cuts.size() > first ? cuts[first] + 1 : Current.size();
  Items.push_back({Current.substr(0, rootEnd), Current.substr(0, rootEnd), 0, true});
  for (size_t k = first + 1; k <= cuts.size(); ++k) {
    size_t from = cuts[k - 1] + 1;
    size_t to = k < cuts.size() ? cuts[k] : Current.size();
    if (to <= from) continue;
    Items.push_back({Current.substr(0, to), Current.substr(from, to - from), static_cast<int>(Items.size()), true});
  }
  int shown = static_cast<int>(Items.size()) - 1;
  const std::string base = Items.back().Path;
  bool endsInSeparator = !cuts.empty() && cuts.back() == Current.size() - 1;  // a drive root
  for (const std::string& name : SubDirectories(base, endsInSeparator))
    Items.push_back({base + (endsInSeparator ? "" : "\\") + name, name, shown + 1, false});

  ::SendMessageA(Window, WM_SETREDRAW, FALSE, 0);
  ::SendMessageA(Window, LB_RESETCONTENT, 0, 0);
  for (const TItem& item : Items) ::SendMessageA(Window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.Text.c_str()));
  ::SendMessageA(Window, LB_SETCURSEL, static_cast<WPARAM>(shown), 0);
  ::SendMessageA(Window, WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(Window, nullptr, TRUE);
}

void TDirectoryListBox::Notify(UINT code) {
  if (code != LBN_DBLCLK) return;
  int at = static_cast<int>(::SendMessageA(Window, LB_GETCURSEL, 0, 0));
  if (at < 0 || at >= static_cast<int>(Items.size())) return;
  std::string path = Items[static_cast<size_t>(at)].Path;
  if (DWORD error = SetDirectory(path.c_str())) Application->ReportIoError(Form->Handle(), error);
}

void TDirectoryListBox::DrawItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= Items.size()) return;
  const TItem& it = Items[item.itemID];
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  HDC dc = item.hDC;
  ::FillRect(dc, &item.rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  int x = item.rcItem.left + 2 + it.Level * 8;
  int h = item.rcItem.bottom - item.rcItem.top;
  DrawFolder(dc, x, item.rcItem.top, h, it.Open);
  RECT text = item.rcItem;
  text.left = x + 18;
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  ::DrawTextA(dc, it.Text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  if (item.itemState & ODS_FOCUS) ::DrawFocusRect(dc, &item.rcItem);
}

}  // namespace formkit
