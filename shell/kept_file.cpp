/*
 * Carries two facts from a read to the later write: Found, how the read ended, and Partial,
 * whether some of the old bytes were not taken in. Read sets both, while Start, and Aim at a new
 * path, reset them. Write and Remove act on them, so one of those three has to set the path first.
 * The set of troubles already told is shared by all KeptFile objects, so two objects on one path
 * give one notice.
 */
#include "shell/kept_file.h"

#include <cstdio>
#include <set>

#include "shell/data_path.h"
#include "shell/mirnowllog.h"
#include "winkit/seam.h"

namespace {

// The troubles already told, as "what|path": a file that stays unreadable is
// told once, not at every date change that reads it again.
std::set<std::string>& Told() {
  static std::set<std::string> told;
  return told;
}

std::string Key(const char* trouble, const std::string& path) { return std::string(trouble) + "|" + path; }

}  // namespace

void KeptFile::Tell(HWND owner, const char* format, const char* path) const {
  char text[2 * kPathSize + 256];
  std::snprintf(text, sizeof text, format, What, path);
  if (TraceLog) TraceLog->Printf("%s\n", text);
  Seam().MessageBox(owner, text, "警告", MB_ICONEXCLAMATION | MB_OK);
}

FileRead KeptFile::Read(const char* path, std::vector<unsigned char>& data, size_t maxBytes, HWND owner) {
  FilePath = path;
  Partial = false;
  Found = ReadRecordFile(path, data, maxBytes);
  if (Found == FileRead::Unreadable) {
    // insert().second is true just for a new key, so repeated failures on the same path open one
    // box.
    if (Told().insert(Key("unreadable", FilePath)).second) Tell(owner, "%sを読めませんでした。\n%s", path);
  } else {
    // A read with another outcome, a missing file included, forgets the trouble, so a later
    // failure is told again.
    Told().erase(Key("unreadable", FilePath));
  }
  if (Found == FileRead::Larger) {
    Partial = true;
    if (Told().insert(Key("larger", FilePath)).second)
      Tell(owner, "%sが大きすぎるため、先頭の部分だけを読みました。\n%s", path);
  }
  return Found;
}

void KeptFile::Start(const char* path) {
  FilePath = path;
  Found = FileRead::Missing;
  Partial = false;
}

void KeptFile::Aim(const char* path) {
  // Aiming at the path just read must not reach Start, which would forget an Unreadable or partial
  // read and let the write replace the file.
  if (FilePath != path) Start(path);
}

bool KeptFile::CheckWritable(HWND owner) const {
  if (Found != FileRead::Unreadable) return true;
  Tell(owner, "%sを読めませんでしたので、変更できません。\n%s", FilePath.c_str());
  return false;
}

bool KeptFile::KeepPartialCopy(HWND owner) {
  if (!Partial || !RecordFileExists(FilePath.c_str())) return true;
  char copy[kPathSize + 16];
  if (!KeepCopyBeside(FilePath.c_str(), copy, sizeof copy)) {
    Tell(owner, "%sの一部しか読めず、元の内容を残せなかったため、保存しませんでした。\n%s", FilePath.c_str());
    return false;
  }
  Tell(owner, "%sの一部しか読めなかったため、元の内容を次のファイルに残しました。\n%s", copy);
  return true;
}

void KeptFile::Remove(HWND owner) {
  if (IsUnreadable() || !KeepPartialCopy(owner)) return;
  ::DeleteFileA(FilePath.c_str());
}

bool KeptFile::Write(const std::vector<unsigned char>& data, HWND owner) {
  if (!CheckWritable(owner) || !KeepPartialCopy(owner)) return false;
  switch (WriteRecordFile(FilePath.c_str(), data)) {
    case FileWrite::Written:
      // The file now holds what was written, so the next write needs no copy. On a failure both
      // fields stay as they were.
      Found = FileRead::Whole;
      Partial = false;
      return true;
    case FileWrite::ReadOnly:
      Tell(owner, "%sは読み取り専用のため、保存できませんでした。\n%s", FilePath.c_str());
      return false;
    case FileWrite::Failed:
      break;
  }
  Tell(owner, "%sを保存できませんでした。\n%s", FilePath.c_str());
  return false;
}
