// Command 6004: the screen font chosen in the font dialog, kept in logftyav,
// and the sheet measured again in it.
#include <cstring>

#include "core/sheet_layout.h"
#include "sheet/yavmor_window.h"
#include "shell/mirnowllog.h"
#include "shell/screen_font.h"
#include "shell/settings_record.h"
#include "winkit/gdi.h"
#include "winkit/seam.h"

void TYavmorWindow::F_Menu_Font_Action() {
  // Without a whole file the dialog starts from the font the sheet shows.
  LOGFONTA lf = CurrentScreenLogFont(GetHandle());
  FontFile file = ReadLogFontFile(lf);
  if (file == FontFile::Unreadable || file == FontFile::Short)
    TraceLog->Write("TYavmorWindow::F_Menu_Font_Action:ファイル読み込み失敗\n");

  CHOOSEFONTA choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = GetHandle();
  choose.lpLogFont = &lf;
  choose.Flags = CF_SCREENFONTS | CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT | CF_FIXEDPITCHONLY | CF_FORCEFONTEXIST;
  if (!Seam().ChooseFont(&choose)) return;
  lf.lfFaceName[LF_FACESIZE - 1] = 0;

  if (!WriteLogFontFile(lf, Handle)) TraceLog->Write("TYavmorWindow::F_Menu_Font_Action:ファイル書き込み失敗\n");
  delete TheSettings->ScreenFont;
  TheSettings->ScreenFont = new TFont(lf);
  MeasureScreenFont(GetHandle());
  // The rows of the text area and the caret follow the new cell, as after a resize.
  RECT client{};
  ::GetClientRect(Handle, &client);
  View.LinesPerPage = SizeSheet(Geometry(), client.right, client.bottom);
  ::DestroyCaret();
  MakeCaret();
  Invalidate();
}
