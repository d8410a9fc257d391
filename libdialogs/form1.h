// TForm1, the directory chooser behind QuorvelDirset.
#pragma once
#include <string>

#include "formkit/control.h"
#include "formkit/directory_list_box.h"
#include "formkit/drive_combo_box.h"
#include "formkit/form.h"

class TForm1 : public formkit::TForm {
 public:
  TForm1();

  formkit::TDriveComboBox DriveComboBox1;
  formkit::TDirectoryListBox DirectoryListBox1;
  formkit::TButton Button1;  // "OK", the default button
  formkit::TButton Button2;  // "ｷｬﾝｾﾙ", the cancel button
  formkit::TButton Button3;  // "ﾍﾙﾌﾟ"

  std::string HelpFile;
  std::string HelpKeyword;
  int Result = 0;  // 1 after OK

  void Button1Click();
  void Button2Click();
  void Button3Click();
  void DriveComboBox1Change();
};

extern TForm1* Form1;
