// Copying the sheet: the selection or the whole view, onto the clipboard.
#include "sheet/clip_copy.h"

#include "sheet/yavmor_window.h"
#include "winkit/clipboard.h"
#include "winkit/command_enabler.h"
#include "winkit/device_contexts.h"
#include "winkit/seam.h"
#include "core/line_buffer.h"
#include "core/sheet_scroll.h"
#include "core/sjis.h"
#include "shell/settings_record.h"
#include "shell/shared_records.h"

namespace {
constexpr LCID kJapanese = MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), SORT_DEFAULT);

// Tells Unicode readers of the clipboard that the text is Japanese.
void SetJapaneseLocale(TClipboard& clipboard) {
  TGlobalBlock locale(sizeof(LCID));
  if (!locale.Data()) return;
  *reinterpret_cast<LCID*>(locale.Data()) = kJapanese;
  clipboard.SetData(CF_LOCALE, locale.Release());
}
}  // namespace

bool ClipCopy::Copy(HWND window, const LineBuffer& lines, TextPosition anchor, TextPosition end) {
  // A selection dragged upwards has its end before its anchor. The size and the text are both
  // computed from this one ordered range, so the block fits what is built into it.
  const TextRange range = NormalisedRange(anchor, end);
  // The block is filled before the clipboard is opened: when memory runs out, the old clipboard
  // contents stay, and other programs are locked out only for the hand-over.
  TGlobalBlock block(ClipTextSize(lines, range));
  if (!block.Data()) return false;
  BuildClipText(lines, range, block.Data());
  TClipboard clipboard(window);
  if (!clipboard.IsOpen()) {
    Seam().MessageBox(nullptr, "クリップボードのオープンに失敗", "ERROR MESSAGE", MB_ICONEXCLAMATION | MB_OK);
    return false;
  }
  // Emptying must come before SetData. It discards the old formats and makes this window the
  // clipboard's owner.
  clipboard.Empty();
  bool handed = clipboard.SetData(CF_TEXT, block.Release());
  // The locale is an extra to the text: it is set only once the text was accepted, and its failure
  // does not change the result.
  if (handed) SetJapaneseLocale(clipboard);
  return handed;
}

void TYavmorWindow::CmEditCopy() {
  if (Selection.SelectionShown != 1) {
    Seam().MessageBox(nullptr, "選択領域がありません", "通告", MB_ICONEXCLAMATION | MB_OK);
  } else {
    // The caret goes to the selection's moving end first.
    Selection.CaretPoint = Selection.SelEndPoint;
    Selection.CaretPos = Selection.SelEndPos;
    RepaintText(kPaintNothing, kExtraNothing);
    Copier.Copy(Handle, Lines(), Selection.SelAnchorPos, Selection.SelEndPos);
  }
  // Reached on both branches and whatever Copy returned, so the selection state is handled the
  // same after a refusal.
  Selection.DropAfterCopy();
  RepaintText(kPaintAllAgain, kExtraNothing);
}

void TYavmorWindow::CeEditCopy(TCommandEnabler& ce) { ce.Enable(Selection.SelectionShown == 1); }

bool TYavmorWindow::HasItems() const { return TheDayRecord->ScheduleCount + TheDayRecord->TodoCount != 0; }

void TYavmorWindow::CmSelectAll() {
  const int32_t last = Lines().LastLine;
  // The enabler's test: a function key reaches this even while the item is greyed.
  if (!HasItems() || last < 0) return;
  ScrollToLastPage(View, last);
  Selection.SelAnchorPoint = SheetPoint{0, 0};
  Selection.SelAnchorPos = TextPosition{0, 0};
  {
    // The block ends before the repaint. Destruction runs in reverse order, so the font selection
    // is undone before the stock font object and the device context go.
    TClientDC dc(Handle);
    TFont fixed = TFont::Stock(SYSTEM_FIXED_FONT);
    // The width has to be measured in the font the sheet uses; the stock fixed font stands in
    // while no screen font is set.
    TSelection font(dc, TheSettings->ScreenFont ? *TheSettings->ScreenFont : fixed);
    const char* text = Lines().Text(last);
    // The length stops at the slot size less one, even if no terminator is found.
    const int len = static_cast<int>(BoundedLength(text, kLineSlotSize - 1));
    Selection.SelEndPos = TextPosition{len, last};
    // The end lies behind the last character: its x is the drawn width of the whole last line, its
    // y that line's top.
    Selection.SelEndPoint = SheetPoint{ShownTextWidth(dc, text, len), last * Geometry().H()};
  }
  Selection.CaretPoint = Selection.SelEndPoint;
  Selection.CaretPos = Selection.SelEndPos;
  Selection.SelectionShown = 1;
  RECT text = RectOf(Layout.TextRect);
  ::InvalidateRect(Handle, &text, TRUE);
  RepaintText(kPaintAllAgain, kExtraNothing);
}

void TYavmorWindow::CeSelectAll(TCommandEnabler& ce) { ce.Enable(HasItems()); }
