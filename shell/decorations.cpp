// The frame's bars: the harbor, the tool bar from the slots of the settings and
// the function bar with its keys and the 90-minute gauge.
#include "core/toolbar_kinds.h"
#include "resources/yavmor_ids.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/toolbar_base.h"
#include "shell/yavmor_app.h"
#include "winkit/decorated_frame.h"
#include "winkit/gadget.h"
#include "winkit/gauge.h"
#include "winkit/gdi.h"
#include "winkit/text_gadget.h"

namespace {
constexpr int kGadgetFontPoints = 10;
constexpr int kBlankKeyBitmap = 10002;
constexpr int kBlankKeyCommand = 10003;
constexpr int kNinetyMinutes = 90;

// Makes the gadgets in slot order, so the settings' slots decide the layout from left to right.
TDockableControlBar* MakeToolBar(TDecoratedFrame& frame) {
  auto* bar = new TDockableControlBar(&frame, kGadgetFontPoints, "ﾂｰﾙﾊﾞｰ");
  // Cleared first, so the pointer stays null when no slot shows the date. With several date slots
  // the last one is kept.
  TheSettings->DateGadget = nullptr;
  for (int n = 0; n < kToolbarSlots; ++n) {
    SlotKind kind = SlotKindOf(TheSettings->ToolbarKinds[n]);
    switch (kind.Gadget) {
      case SlotGadget::Button: {
        // The command number serves as the bitmap's resource id too, so each command needs a
        // bitmap of the same number.
        auto* button = new TButtonGadget(static_cast<UINT>(kind.Command), kind.Command);
        button->SetEnabled(false);
        bar->Insert(button);
        break;
      }
      case SlotGadget::DateText: {
        auto* date = new TTextGadget(IDG_DATE, true, TTextGadget::Center, 10, "");
        bar->Insert(date);
        TheSettings->DateGadget = date;
        break;
      }
      case SlotGadget::Separator:
        bar->Insert(new TSeparatorGadget(kSeparatorSize));
        break;
      // An empty slot adds no gadget. Its kind and command are set to the empty values in the
      // settings; the registry is not written here.
      case SlotGadget::Empty:
        TheSettings->ToolbarKinds[n] = kEmptyKind;
        TheSettings->ToolbarCommands[n] = kEmptyCommand;
        break;
    }
  }
  return bar;
}

ToolbarBase* MakeFunctionBar(TDecoratedFrame& frame) {
  auto* bar = new ToolbarBase(&frame, kGadgetFontPoints, "ﾌｧﾝｸｼｮﾝﾊﾞｰ");
  for (int key = 0; key < 12; ++key) {
    // A wide gap opens each group of four keys: indexes 0, 4 and 8, which are F1, F5 and F9.
    bar->Insert(new TSeparatorGadget(key % 4 == 0 ? 10 : 1));
    // Command 0 means that the key is unassigned. It still gets a blank button, so the later keys
    // keep their places.
    int command = TheSettings->FunctionKeys[key];
    TButtonGadget* button = command != 0 ? new TButtonGadget(static_cast<UINT>(command), command)
                                         : new TButtonGadget(kBlankKeyBitmap, kBlankKeyCommand);
    button->SetEnabled(false);
    bar->Insert(button);
  }
  // The size of one full-width character, two bytes in Shift-JIS, plus 6 each way sets the gauge's
  // height and the size of ST and ED: 16 x 16 would give 22 x 22. The inner block releases the
  // screen context right after measuring.
  SIZE size;
  {
    TScreenDC dc;
    size = dc.GetTextExtent("城", 2);
  }
  size.cx += 6;
  size.cy += 6;
  bar->Insert(new TSeparatorGadget(10));
  auto* gauge = new TGauge(IDG_NINETYGAUGE, "分", 200, 1);
  gauge->SetHeight(size.cy);
  gauge->SetRange(0, kNinetyMinutes);
  DWORD minutes = ProductKey->ReadDword("F7_SLD");
  // A 0 is replaced by 90 and written back, so the registry and the gauge agree.
  if (minutes == 0) {
    minutes = kNinetyMinutes;
    ProductKey->WriteDword("F7_SLD", minutes);
  }
  gauge->SetValue(static_cast<int>(minutes));
  TimerGauge = gauge;
  bar->Insert(new TSeparatorGadget(2));
  bar->Insert(gauge);
  bar->Insert(new TButtonGadget("ST", IDB_NINETYSTART, size));
  bar->Insert(new TSeparatorGadget(5));
  bar->Insert(new TButtonGadget("ED", IDB_NINETYSTOP, size));
  return bar;
}

}  // namespace

// The harbor comes first because both bars are inserted into it. The pointers are kept in the
// settings, where code outside this function can reach the bars.
void TYavmorApp::CreateDecorations(TDecoratedFrame& frame) {
  auto* harbor = new THarbor(frame);
  frame.SetHarbor(harbor);
  TheSettings->Harbor = harbor;
  TDockableControlBar* toolBar = MakeToolBar(frame);
  harbor->Insert(toolBar, THarbor::Top);
  TheSettings->ToolBar = toolBar;
  ToolbarBase* functionBar = MakeFunctionBar(frame);
  harbor->Insert(functionBar, THarbor::Bottom);
  TheSettings->FunctionBar = functionBar;
}
