// The commands that take the text selected on one line of the sheet: the address
// look-up opens the person the selection names.
#include <windows.h>

#include <memory>
#include <vector>

#include "addressbook/personal.h"
#include "core/clip_text.h"
#include "core/sjis.h"
#include "sheet/yavmor_window.h"
#include "winkit/command_enabler.h"
#include "winkit/seam.h"

bool TYavmorWindow::SelectionExists() const { return Selection.SelectionShown == 1; }

size_t TYavmorWindow::SelectedLineText(char* text, size_t cap) const {
  // Either end may be the anchor: a drag to the left gives the same text.
  TextRange range = NormalisedRange(Selection.SelAnchorPos, Selection.SelEndPos);
  std::vector<char> selected(ClipTextSize(*Buffer, range));
  BuildClipText(*Buffer, range, selected.data());
  return CopyToField(text, cap, selected.data());
}

void TYavmorWindow::CmLookUpAddress() {
  // The enabler's test again: a function key reaches the command while it is greyed.
  if (!SelectionExists()) return;
  if (Selection.SelAnchorPos.Line != Selection.SelEndPos.Line) {
    Seam().MessageBox(Handle, "複数行の人名検索はできません", "警告", MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  if (Selection.SelAnchorPos.Column == Selection.SelEndPos.Column) {
    Seam().MessageBox(Handle, "選択領域がありません", "警告", MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  // Only the name; the other texts stay as the last record left them.
  SelectedLineText(PersonalXfer.Text[0], kPersonTextSize);
  ExecuteDialog(std::make_unique<Personal>(this, IDD_PERSONAL));
}

void TYavmorWindow::CeLookUpAddress(TCommandEnabler& ce) { ce.Enable(SelectionExists()); }
