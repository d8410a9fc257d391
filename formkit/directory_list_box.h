// A directory list box: the ancestors of the directory shown, one level each,
// then its sub-directories. Showing a directory makes it the process's current
// directory; a double click on an item shows that directory.
#pragma once
#include <string>
#include <vector>

#include "formkit/control.h"

namespace formkit {

class TDriveComboBox;

class TDirectoryListBox : public TControl {
 public:
  TDirectoryListBox(TForm* form, int id, int itemHeight);
  void Notify(UINT code) override;
  void DrawItem(const DRAWITEMSTRUCT& item) override;

  // Shows dir (relative names are taken from the current directory). 0, or the
  // system's error code when the directory cannot be entered; the list stays then.
  DWORD SetDirectory(const char* dir);
  // Shows the current directory of drive letter.
  DWORD SetDrive(char letter);
  // The directory shown, a full path (a drive root ends in a backslash).
  const char* Directory() const { return Current.c_str(); }
  // The drive letter of the directory shown, upper case; 0 for a network path.
  char Drive() const;

  // The drive combo box that follows this list (set by the combo box).
  TDriveComboBox* DriveCombo = nullptr;

 private:
  void Fill();

  std::string Current;
  struct TItem {
    std::string Path, Text;
    int Level;
    bool Open;  // an ancestor or the directory shown itself
  };
  std::vector<TItem> Items;
};

}  // namespace formkit
