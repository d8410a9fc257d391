/*
 * Edits one person file in a dialog. EvInitDialog takes the name from PersonalXfer, reads the file
 * through PersonFile and fills the edits; OK checks the name, chooses the file to write, writes it
 * and only then removes the old file of a renamed person. EntryName keeps the name the dialog was
 * opened with, empty for a new record, and helps decide whether a save goes back to the file read
 * or to a new one. Closing copies the edits to PersonalXfer for the opener.
 */
#include "addressbook/personal.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "addressbook/person_store.h"
#include "core/link_page.h"
#include "core/sjis.h"
#include "shell/dialog_help.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "winkit/clipboard.h"
#include "winkit/edit.h"
#include "winkit/record_file.h"
#include "winkit/seam.h"

PersonValues PersonalXfer;

namespace {
const char kHelpKeyword[] = "アドレス帳";
}  // namespace

DEFINE_RESPONSE_TABLE1(Personal, TDialog)
  EV_CHILD_NOTIFY(IDOK, BN_CLICKED, BNClicked_OK),
  EV_CHILD_NOTIFY(IDCANCEL, BN_CLICKED, BNClicked_Cancel),
  EV_COMMAND(IDOK, BNClicked_OK),
  EV_COMMAND(IDCANCEL, BNClicked_Cancel),
  EV_CHILD_NOTIFY(IDC_PERSON_HELP, BN_CLICKED, BNClicked_Help),
  EV_CHILD_NOTIFY(IDC_PERSON_DIAL, BN_CLICKED, BNClicked_Dial),
  EV_CHILD_NOTIFY(IDC_PERSON_URLJUMP, BN_CLICKED, BNClicked_UrlJump),
END_RESPONSE_TABLE;

Personal::Personal(TWindow* parent, UINT resourceId) : TDialog(parent, resourceId) {
  std::memset(&Header, 0, sizeof Header);
}

std::string Personal::EditText(int line) const {
  // Lines count from 1 and the control ids from IDC_PERSON_FIRST. The text is cut to the limit
  // again because an edit's limit holds for typing, not for text set by the program.
  std::string text = TEdit(const_cast<Personal*>(this), IDC_PERSON_FIRST + line - 1).GetText();
  return text.substr(0, SjisCutLength(text.data(), text.size(), PersonValueLimit(line)));
}

bool Personal::EvInitDialog(HWND focus) {
  TDialog::EvInitDialog(focus);
  SetClassIcon(IDI_YAVMOR);
  for (int line = 1; line <= kPersonLineCount; ++line) {
    TEdit edit(this, IDC_PERSON_FIRST + line - 1);
    edit.Clear();
    edit.LimitText(static_cast<int>(PersonValueLimit(line)));
  }
  // A zero Header stands for none yet: BNClicked_OK looks at Created[0] to choose between a new
  // header and a renewed one.
  std::memset(&Header, 0, sizeof Header);
  // A copy of its own, because CloseWindow overwrites the texts of PersonalXfer while the save
  // still needs the name opened with.
  CopyToField(EntryName, sizeof EntryName, PersonalXfer.Text[0], sizeof PersonalXfer.Text[0]);
  if (!EntryName[0]) return true;

  char path[kPathSize];
  std::vector<unsigned char> data;
  FileRead read = PersonFilePath(EntryName, path) ? PersonFile.Read(path, data, kPersonFileSize, Handle)
                                                  : FileRead::Missing;
  if (read == FileRead::Missing || read == FileRead::Unreadable) {
    // A file that is there but could not be read was told; it is not edited.
    TraceLog->Printf("Personal::EvInitDialog:ファイルオープン失敗=%s\n", path[0] ? path : EntryName);
    if (read == FileRead::Missing)
      Seam().MessageBox(Handle, "該当の人名が見つかりません", "警告", MB_ICONEXCLAMATION | MB_OK);
    // This also hands the still empty edits to PersonalXfer; JinmeiList uses that text only after
    // kDialogOk.
    CloseWindow(kDialogCancel);
    return true;
  }
  PersonValues values;
  if (DecodePersonFile(data.data(), data.size(), Header, values)) {
    for (int line = 1; line <= kPersonLineCount; ++line)
      TEdit(this, IDC_PERSON_FIRST + line - 1).SetText(values.Text[line - 1]);
  }
  // The record holds the whole file when writing it back gives the same bytes.
  if (EncodePersonFile(Header, MakePersonLines(values)) != data) PersonFile.TookPart();
  return true;
}

void Personal::CloseWindow(int retValue) {
  if (Handle)
    for (int line = 1; line <= kPersonLineCount; ++line)
      CopyToField(PersonalXfer.Text[line - 1], kPersonTextSize, EditText(line).c_str());
  TDialog::CloseWindow(retValue == kDialogOk ? kDialogOk : kDialogCancel);
}

void Personal::BNClicked_OK() {
  std::string name = EditText(1);
  if (name.empty()) {
    Seam().MessageBox(Handle, "氏名の入力が必要です", "警告", MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  char path[kPathSize];
  if (!PersonFilePath(name.c_str(), path)) {
    Seam().MessageBox(Handle, "この氏名はファイル名に使えないため登録できません", "警告", MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  // Names that differ only in case are no rename, and a new record, whose EntryName is empty,
  // never is one.
  bool renamed = EntryName[0] && !IsSamePersonName(EntryName, name.c_str());
  if (renamed)
    Seam().MessageBox(Handle, "氏名が変更されました。前設定は削除します", "通告", MB_ICONEXCLAMATION | MB_OK);

  PersonValues values;
  std::memset(&values, 0, sizeof values);
  for (int line = 1; line <= kPersonLineCount; ++line)
    CopyToField(values.Text[line - 1], kPersonTextSize, EditText(line).c_str());
  StampTime now = StampNow();
  // Created[0] is still zero for a new record, which gets a fresh header; a header loaded from the
  // file is renewed with the time of this save.
  if (Header.Created[0] == 0)
    Header = NewPersonHeader(name.c_str(), now);
  else
    RenewMrdHeader(Header, now);
  // The entry's own file keeps what its read found; a new name is a new file.
  char oldPath[kPathSize];
  // Opened as "A" and saved as "a", both paths lead to one file and PersonFile is written. Saved
  // as "B", the paths differ: newFile is written and the file of "A" is removed afterwards. A new
  // record counts as the same place, so nothing is removed, but its empty EntryName still selects
  // newFile.
  const bool samePlace = !EntryName[0] || (PersonFilePath(EntryName, oldPath) && IsSameFile(oldPath, path));
  KeptFile newFile("アドレスファイル");
  KeptFile& target = samePlace && EntryName[0] ? PersonFile : newFile;
  // Write takes no path: PersonFile got its own from Read, while newFile has read nothing and must
  // be given one.
  if (&target == &newFile) newFile.Start(path);
  // A failed write leaves the dialog open with its texts, so that the user can try again, and does
  // not reach the removal below.
  if (!target.Write(EncodePersonFile(Header, MakePersonLines(values)), Handle)) {
    TraceLog->Printf("Personal::BNClicked_OK:ファイル作成失敗=%s\n", path);
    return;
  }
  // The old file goes only after the new one is written, and never when both
  // names lead to the file just written.
  if (renamed && !samePlace) PersonFile.Remove(Handle);
  CloseWindow(kDialogOk);
}

void Personal::BNClicked_Cancel() { CloseWindow(kDialogCancel); }

void Personal::BNClicked_Help() { ShowDialogHelp(Handle, kHelpKeyword); }

void Personal::BNClicked_Dial() {
  std::string number = TEdit(this, IDC_PERSON_PHONE1).GetText();
  // One byte more for the NUL, which CF_TEXT data must end with.
  TGlobalBlock block(number.size() + 1);
  if (block.Data()) {
    std::memcpy(block.Data(), number.c_str(), number.size() + 1);
    TClipboard clipboard(Handle);
    if (clipboard.IsOpen()) {
      // Emptying also makes this window the clipboard's owner and has to come before SetData.
      clipboard.Empty();
      // The system owns the memory once the clipboard has it, so the block must give it up here.
      clipboard.SetData(CF_TEXT, block.Release());
    } else {
      Seam().MessageBox(nullptr, "クリップボードのオープンに失敗", "ERROR MESSAGE", MB_ICONEXCLAMATION | MB_OK);
    }
  }
  // Reached whether or not the number got onto the clipboard; the dialer is started in both cases.
  char windows[MAX_PATH];
  UINT n = ::GetWindowsDirectoryA(windows, sizeof windows);
  // 0 means failure, and a result as large as the buffer means the path did not fit; neither gives
  // a usable directory.
  if (n == 0 || n >= sizeof windows) return;
  // Quoted, so that a Windows directory with a blank still names the one program.
  std::string command = std::string("\"") + windows + "\\dialer\"";
  Seam().StartProgram(nullptr, command.c_str(), SW_SHOWNORMAL);
}

void Personal::BNClicked_UrlJump() {
  char path[kPathSize], dir[kPathSize];
  if (!DataFilePath("yavlink.htm", path)) return;
  // Uses the edit's text as it stands, saved or not. The shell is handed the page written here
  // rather than the text itself, with DIR as the working directory.
  std::string page = LinkPage(TEdit(this, IDC_PERSON_ADDRESS2).GetText().c_str());
  WriteRecordFile(path, std::vector<unsigned char>(page.begin(), page.end()));
  ProductKey->ReadString("DIR", dir, sizeof dir);
  Seam().ShellOpen(Handle, path, dir, SW_SHOWNORMAL);
}
