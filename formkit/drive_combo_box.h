// A drop-down list of the system's drives ("c: [label]"); a choice raises
// OnChange. Linked to a directory list box, it shows that list's drive.
#pragma once
#include <functional>

#include "formkit/control.h"

namespace formkit {

class TDirectoryListBox;

class TDriveComboBox : public TControl {
 public:
  TDriveComboBox(TForm* form, int id);
  void Notify(UINT code) override;

  // Links the directory list whose drive this box shows.
  void SetDirList(TDirectoryListBox* list);
  // The chosen drive letter, upper case; 0 when none.
  char Drive() const;
  // Shows letter as the chosen drive without raising OnChange.
  void ShowDrive(char letter) const;

  std::function<void()> OnChange;
};

}  // namespace formkit
