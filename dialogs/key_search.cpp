/*
 * Keeps a library's key list and finds the documents that match a key. Set-up, build and search
 * each resolve the current library's directory first through FindLibrary. Build and search then
 * walk its documents with ForEachDocument, which draws the names one by one from FindDayFile and
 * hands each file's bytes to a callback. The walk's state is the single handle in Search, so only
 * one walk can run at a time. KeyListFile carries what set-up learned about schekey over to the
 * build that rewrites it.
 */
#include "dialogs/key_search.h"

#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "core/key_list.h"
#include "core/sjis.h"
#include "shell/day_file_bytes.h"
#include "shell/dialog_help.h"
#include "shell/library_file.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "winkit/seam.h"

namespace {

// The wait cursor for the length of a scope.
class TWaitCursor {
 public:
  // SetCursor returns the cursor it replaces; the destructor puts that one back on every way out
  // of the scope.
  TWaitCursor() : Old(::SetCursor(::LoadCursorA(nullptr, IDC_WAIT))) {}
  ~TWaitCursor() { ::SetCursor(Old); }
  // A copy would restore the cursor a second time, and too early.
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;

 private:
  HCURSOR Old;
};

std::string LibraryFile(const char* directory, const char* name) { return std::string(directory) + "\\" + name; }

}  // namespace

DEFINE_RESPONSE_TABLE1(KeySearch, TDialog)
  EV_CHILD_NOTIFY(IDOK, BN_CLICKED, BNClicked_IDOK),
  EV_CHILD_NOTIFY(IDCANCEL, BN_CLICKED, BNClicked_Cancel),
  EV_CHILD_NOTIFY(IDC_KS_HELP, BN_CLICKED, BNClicked_Help),
  EV_CHILD_NOTIFY(IDC_KS_BUILD, BN_CLICKED, BNClicked_ICHI),
  EV_CHILD_NOTIFY(IDC_KS_SEARCH, BN_CLICKED, BNClicked_BTN),
  EV_CHILD_NOTIFY(IDC_KS_RESULTS, LBN_DBLCLK, LBNDblclk_List),
END_RESPONSE_TABLE;

KeySearch::KeySearch(TWindow* parent, UINT resourceId)
    : TDialog(parent, resourceId), Keys(this, IDC_KS_KEY), Results(this, IDC_KS_RESULTS) {}

KeySearch::~KeySearch() { EndSearch(); }

void KeySearch::SetupWindow() {
  TDialog::SetupWindow();
  SetClassIcon(IDI_YAVMOR);
  Results.ClearList();
  Keys.ClearList();
  char directory[kPathSize];
  if (!FindLibrary("KeySearch::SetupWindow", directory)) return;
  std::string path = LibraryFile(directory, "schekey");
  std::vector<unsigned char> data;
  FileRead read = KeyListFile.Read(path.c_str(), data, kKeyListMax * kKeyRecordSize, Handle);
  // A file larger than the limit is still used, with the bytes that were read.
  if (read != FileRead::Whole && read != FileRead::Larger) {
    TraceLog->OpenFailed("KeySearch::SetupWindow", "一覧", path.c_str(), "buff");
    return;
  }
  const std::vector<std::string> keys = ParseKeyList(data.data(), data.size());
  // Writing the parsed keys back must give the same bytes. If it does not, the combo box shows
  // only part of the file, and KeyListFile has to know that before a build rewrites it.
  if (SerializeKeyList(keys) != data) KeyListFile.TookPart();
  Keys.AddStrings(keys);
  // A missing value selects the first key; -1 (a key typed by hand) selects none.
  Keys.SetSelIndex(static_cast<int>(ProductKey->ReadDword("KEYSRCHNUM")));
}

bool KeySearch::FindLibrary(const char* where, char (&directory)[kPathSize]) {
  LibraryRecord library{};
  char listPath[kPathSize];
  // A D1_LIBNUM past the list's end is a missing library, never an empty path.
  if (ReadCurrentLibraryRecord(library, listPath) == LibraryLookup::Found &&
      LibraryDirectory(library, directory, sizeof directory))
    return true;
  TraceLog->OpenFailed(where, "ライブラリ", listPath, "buff");
  return false;
}

// The index only tells the start from a continuation, so calls must count up from 0 without a gap.
// With three documents, indexes 0 to 2 return 1, and index 3 returns 0 and closes the search.
int KeySearch::FindDayFile(int index, const char* pattern, char (&name)[MAX_PATH]) {
  WIN32_FIND_DATAA found{};
  if (index == 0) {
    // Closes a walk that was left unfinished; its handle would be lost when Search is assigned.
    EndSearch();
    Search = ::FindFirstFileA(pattern, &found);
    if (Search == INVALID_HANDLE_VALUE) return 0;
  } else if (Search == INVALID_HANDLE_VALUE || !::FindNextFileA(Search, &found)) {
    EndSearch();
    return 0;
  }
  CopyToField(name, sizeof name, found.cFileName);
  return 1;
}

// May be called at any time: resetting the handle makes a second call do nothing, as when the
// destructor follows a finished walk.
void KeySearch::EndSearch() {
  if (Search != INVALID_HANDLE_VALUE) ::FindClose(Search);
  Search = INVALID_HANDLE_VALUE;
}

void KeySearch::ForEachDocument(
    const char* where, const char* directory,
    const std::function<void(const char* name, const std::vector<unsigned char>& data)>& take) {
  std::string pattern = LibraryFile(directory, "*.mrd");
  char name[MAX_PATH];
  // One buffer serves all documents, so take must copy whatever it wants to keep after it returns.
  // It must not start another walk either, because that would replace Search.
  std::vector<unsigned char> data;
  for (int index = 0; FindDayFile(index, pattern.c_str(), name); ++index) {
    std::string path = LibraryFile(directory, name);
    if (!ReadDayFileBytes(path.c_str(), data)) {
      TraceLog->OpenFailed(where, "MRD", path.c_str(), "buff");
      continue;
    }
    take(name, data);
  }
}

void KeySearch::BNClicked_ICHI() {
  char directory[kPathSize];
  if (!FindLibrary("KeySearch::BNClicked_ICHI", directory)) return;
  // A list that could not be read is never written over from the keys found now.
  std::string path = LibraryFile(directory, "schekey");
  KeyListFile.Aim(path.c_str());
  // Tested before the documents are read, so a refusal leaves the combo box unchanged.
  if (!KeyListFile.CheckWritable(Handle)) return;
  TWaitCursor wait;
  // The list only grows: the keys it holds stay, new ones are added once.
  std::set<std::string> known;
  // Starting from the combo box's keys is what keeps listed keys out of added.
  for (int i = 0; i < Keys.GetCount(); ++i) known.insert(Keys.GetString(i));
  std::vector<std::string> added;
  ForEachDocument("KeySearch::BNClicked_ICHI", directory,
                  [&](const char*, const std::vector<unsigned char>& data) {
                    CollectNewKeys(data.data(), data.size(), known, added);
                  });
  // The list holds no more keys than its file may.
  const size_t room = kKeyListMax > static_cast<size_t>(Keys.GetCount()) ? kKeyListMax - Keys.GetCount() : 0;
  // With room for 5 keys and 8 new ones, the first 5 collected are kept. The comparison in room
  // prevents the unsigned subtraction from wrapping when the list is already full.
  if (added.size() > room) added.resize(room);
  Keys.AddStrings(added);
  std::vector<std::string> keys;
  // Read back from the combo box, so the file takes its order; KEYSRCHNUM is an index into that
  // order.
  for (int i = 0; i < Keys.GetCount(); ++i) keys.push_back(Keys.GetString(i));
  if (!KeyListFile.Write(SerializeKeyList(keys), Handle))
    TraceLog->OpenFailed("KeySearch::BNClicked_ICHI", "一覧", path.c_str(), "buff");
}

void KeySearch::BNClicked_BTN() {
  Results.ClearList();
  std::string text = Keys.GetText();
  // Limited through SjisCutLength because a plain byte cut could split a two-byte Shift_JIS
  // character.
  std::string key(text, 0, SjisCutLength(text.data(), text.size(), kKeyTextMax));
  // An empty key would be the beginning of every key line, so the search ends here with the
  // results cleared.
  if (key.empty()) return;
  char directory[kPathSize];
  if (!FindLibrary("KeySearch::BNClicked_BTN", directory)) return;
  TWaitCursor wait;
  // The documents found and their matching key lines, then the list filled at once.
  std::vector<std::pair<std::string, size_t>> found;
  size_t rows = 0, bytes = 0;
  ForEachDocument("KeySearch::BNClicked_BTN", directory, [&](const char* name, const std::vector<unsigned char>& data) {
    size_t lines = CountKeyMatches(data.data(), data.size(), key.data(), key.size());
    if (lines == 0) return;
    found.emplace_back(name, lines);
    rows += lines;
    // Each row needs the name and its terminator: "a.mrd" with 3 matching lines adds 3 rows and 3
    // * 6 = 18 bytes.
    bytes += lines * (std::strlen(name) + 1);
  });
  TRedrawOff quiet(Results);
  Results.InitStorage(static_cast<int>(rows), bytes);
  for (const auto& [name, lines] : found) {
    // One row per matching key line. The list sorts the document in once; its
    // other rows are the same text and go right beside it, where sorting would
    // put them too.
    int at = Results.AddString(name.c_str());
    // Counting starts at 1 because AddString already made the first row: 3 lines give one
    // AddString and two inserts. A negative position means that the list refused the row, so
    // nothing is put beside it.
    for (size_t n = 1; n < lines && at >= 0; ++n) Results.InsertString(name.c_str(), at);
  }
}

void KeySearch::BNClicked_IDOK() {
  // Stored before the result is tested, so the key choice is kept even when the dialog stays open.
  // With no key selected, -1 is stored as 0xFFFFFFFF, and the cast at set-up turns it back into
  // -1.
  ProductKey->WriteDword("KEYSRCHNUM", static_cast<DWORD>(Keys.GetSelIndex()));
  if (Results.GetSelIndex() < 0) {
    Seam().MessageBox(Handle, "選択されていません", "警告", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  std::string name = Results.GetSelString();
  name.resize(SjisCutLength(name.data(), name.size(), kKeyTextMax));
  ProductKey->WriteString("MRDFILE", name.c_str());
  CloseWindow(kDialogOk);
}

void KeySearch::BNClicked_Cancel() { CloseWindow(kDialogCancel); }

void KeySearch::BNClicked_Help() { ShowDialogHelp(Handle, "キー検索"); }
