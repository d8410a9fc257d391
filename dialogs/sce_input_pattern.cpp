// The pattern library of the schedule entry dialog: the list of patterns, storing
// the dialog's content as a pattern, and filling an empty dialog from one.
#include <windows.h>

#include <vector>

#include "core/day_file_reader.h"
#include "core/pattern_library.h"
#include "dialogs/sce_input.h"
#include "shell/data_path.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "shell/shared_dates.h"

namespace {

// Reads the directory anew at each call, so nothing has to be refreshed when the setting changes.
// The return converts the local buffer to a string of its own.
std::string PatternDir() {
  char dir[kPathSize];
  ProductKey->ReadString("DIR", dir, sizeof dir);
  return dir;
}

}  // namespace

void SceInput::FillPatternList() {
  // Emptying the list first keeps a repeated fill from showing names twice.
  Patterns.ClearList();
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA(PatternSearchMask(PatternDir().c_str()).c_str(), &found);
  // FindFirstFileA reports failure, including no match, with this value and not with null. The
  // list then stays empty and there is no handle to close.
  if (search == INVALID_HANDLE_VALUE) return;
  // In a do-while loop, continue goes to the FindNextFileA condition, so a skipped file still
  // advances the search.
  do {
    // Normal and archive files only: no directories, hidden or system files.
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) continue;
    Patterns.AddString(PatternNameOfFile(found.cFileName).c_str());
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
}

PatternContent SceInput::ReadPatternContent() {
  PatternContent c;
  // The times travel as the edits' text, without conversion, so an empty edit stays empty here and
  // does not turn into 0.
  c.StartHour = StartHour.GetEdit().GetText();
  c.StartMinute = StartMinute.GetEdit().GetText();
  c.EndHour = EndHour.GetEdit().GetText();
  c.EndMinute = EndMinute.GetEdit().GetText();
  c.Title = Title.GetText();
  for (int k = 0; k < kItemKeyCount; ++k) c.Keys[k] = Keys[k].GetText();
  c.Body = Body.GetText();
  c.Alarm = Alarm.IsChecked();
  c.Decided = Decision.IsSelected(0);
  // Radio index 0 to 2 becomes level 1 to 3; with no button checked the fallback index 2 gives
  // level 3.
  c.Level = Levels.GetSelected(2) + 1;
  return c;
}

bool SceInput::WritePattern(const std::string& path, const char* headerName) {
  // tm_mon counts from 0, hence the + 1: December is 11 in TodayDate and 12 in the stamp.
  const StampTime now = {TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday,
                         TodayDate.tm_hour, TodayDate.tm_min,     TodayDate.tm_sec};
  // A path of kPathSize characters would leave no room for the terminating zero in a buffer of
  // that size, so it is refused before any file is touched.
  if (path.size() >= kPathSize) {
    TraceLog->Printf("SceInput::BNClicked_Clip:ファイル作成に失敗しました=%s\n", path.c_str());
    ShowWarning("ファイル作成に失敗しました");
    return false;
  }
  // The pattern loaded keeps what its read found; any other is written new.
  KeptFile other("パターンファイル");
  KeptFile& file = path == PatternFile.Path() ? PatternFile : other;
  // Only the fresh object is started. PatternFile already has this path from CBNSelchange_Lst and
  // has to keep the state of that read for the write below.
  if (&file == &other) other.Start(path.c_str());
  if (file.Write(WritePatternFile(ReadPatternContent(), headerName, now), Handle)) return true;
  TraceLog->Printf("SceInput::BNClicked_Clip:ファイル作成に失敗しました=%s\n", path.c_str());
  return false;
}

void SceInput::BNClicked_Clip() {
  std::string title = Title.GetText();
  // The title becomes the file name, so a pattern cannot be stored without one.
  if (title.empty()) {
    ShowWarning("タイトルが設定されていません");
    return;
  }
  // Built ahead of the title check so that the log line can show it; no file is opened until the
  // check has passed.
  std::string path = PatternPath(PatternDir().c_str(), title.c_str());
  // A title that is no file name would create a file elsewhere, or a device.
  if (!IsValidPatternTitle(title.c_str())) {
    TraceLog->Printf("SceInput::BNClicked_Clip:ファイル作成に失敗しました=%s\n", path.c_str());
    ShowWarning("ファイル作成に失敗しました");
    return;
  }
  WritePattern(path, title.c_str());
}

void SceInput::CBNSelchange_Lst() {
  // The title alone decides whether the dialog counts as empty; text in the other fields does not
  // stop the load.
  if (!Title.GetText().empty()) {
    ShowWarning("既に設定値が存在していると思われます");
    return;
  }
  std::string path = PatternPath(PatternDir().c_str(), Patterns.GetSelString().c_str());
  std::vector<unsigned char> data;
  FileRead read = PatternFile.Read(path.c_str(), data, kDayFileMaxBytes, Handle);
  // Whole and Larger both go on to parsing. Any other result is logged and leaves the controls as
  // they were.
  if (read != FileRead::Whole && read != FileRead::Larger) {
    TraceLog->OpenFailed("SceInput::CBNSelchange_Lst", "", path.c_str());
    return;
  }
  PatternLoad load;
  if (!ReadPatternFile(data.data(), data.size(), load)) return;
  // Must be noted before a later store: WritePattern uses this same object when the title leads
  // back to the loaded path.
  if (!load.Whole) PatternFile.TookPart();
  ShowPattern(load);
}

void SceInput::ShowPattern(const PatternLoad& load) {
  // A pattern may lack parts. Each part absent here leaves its controls alone, so the values set
  // up for the new item remain; the body has no such test and is always replaced.
  if (load.HasStart) {
    StartHour.GetEdit().SetText(load.StartHour.c_str());
    StartMinute.GetEdit().SetText(load.StartMinute.c_str());
  }
  if (load.HasEnd) {
    EndHour.GetEdit().SetText(load.EndHour.c_str());
    EndMinute.GetEdit().SetText(load.EndMinute.c_str());
  }
  if (load.HasTitle) Title.SetText(load.Title.c_str());
  for (int k = 0; k < load.KeyCount; ++k) Keys[k].SetText(load.Keys[k].c_str());
  // A negative value means the pattern has no such setting, while 0 is a real one and selects
  // undecided.
  if (load.Decided >= 0) Decision.Select(load.Decided == 1 ? 0 : 1);
  if (load.Level >= 1) Levels.Select(load.Level - 1);
  if (load.Alarm >= 0) Alarm.SetCheck(load.Alarm == 1 ? BST_CHECKED : BST_UNCHECKED);
  Body.SetText(load.Body.c_str());
}
