// The sheet follows the size of the window: the whole rows of the text area.
#include "core/page_layout.h"
#include "sheet/yavmor_window.h"
#include "shell/settings_record.h"

LRESULT TYavmorWindow::EvSize(WPARAM, LPARAM l) {
  // The printout sizes the window to its pages; the sheet keeps its own rows.
  if (PrintingPage == 1) return 0;
  int height = HIWORD(l);
  int cy = TheSettings->CharCell.cy > 0 ? TheSettings->CharCell.cy : 1;
  View.LinesPerPage = static_cast<uint16_t>(height > kSheetTextTop ? (height - kSheetTextTop) / cy : 0);
  View.PaintRequest = kPaintAllAgain;
  View.ExtraLineRequest = kExtraNothing;
  Invalidate(true);
  return 0;
}
