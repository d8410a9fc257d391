// TForm2, the library-list editor behind QuorvelMirnlib: it edits the caller's
// buffers in place.
#pragma once
#include <string>

#include "core/library_entries.h"
#include "formkit/control.h"
#include "formkit/directory_list_box.h"
#include "formkit/drive_combo_box.h"
#include "formkit/form.h"
#include "formkit/list_box.h"

class TForm2 : public formkit::TForm {
 public:
  TForm2();

  // Takes over the caller's buffers, count and current index, and shows them.
  void TakeOver(const char* listTitle, char** dirs, char** names, int count, int current);

  formkit::TDriveComboBox DriveComboBox1;
  formkit::TDirectoryListBox DirectoryListBox1;
  formkit::TLabel Label1;
  formkit::TEdit Edit1;  // a new sub-directory's name; empty registers the directory shown
  formkit::TEdit Edit2;  // the caller's list title, read-only
  formkit::TListBox ListBox1;
  formkit::TButton Button1;  // "登録", the default button
  formkit::TButton Button2;  // "終了", the cancel button
  formkit::TButton Button3;  // "ﾍﾙﾌﾟ"
  formkit::TButton Button4;  // "削除"

  std::string HelpFile;
  std::string HelpKeyword;
  // The caller's entries with the count and the current index (Selected).
  LibraryEntries Entries{nullptr, nullptr, 0, 0};
  int Changed = 0;  // 1 once an entry was registered or deleted

  void OnClickAction();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void DriveComboBox1Change();

 private:
  void RegisterShown(const std::string& shown);
  void RegisterNew(const std::string& shown, const std::string& typed);
  // The entry just appended joins the list box as its selected item.
  void ShowAppended();
};

extern TForm2* Form2;
