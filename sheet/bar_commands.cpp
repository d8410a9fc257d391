// The tool bar and function bar toggles: each takes its bar out of the frame's
// harbor or puts it back, the tool bar at the top, the function bar at the bottom.
#include "resources/yavmor_ids.h"
#include "sheet/yavmor_window.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/toolbar_base.h"
#include "winkit/command_enabler.h"
#include "winkit/control_bar.h"
#include "winkit/harbor.h"

uint8_t ToolbarRemoved = 0;
uint8_t FunctionBarRemoved = 0;

namespace {

void ToggleBar(TDockableControlBar* bar, uint8_t& removed, THarbor::TLocation where) {
  THarbor* harbor = TheSettings->Harbor;
  if (!bar || !harbor) return;
  if (removed == 0) {
    if (bar->IsWindowVisible()) harbor->Remove(bar);
    removed = 1;
  } else {
    if (!bar->IsWindowVisible()) harbor->Insert(bar, where);
    removed = 0;
  }
}

void CheckBar(TCommandEnabler& ce, const TDockableControlBar* bar) {
  ce.Enable(true);
  ce.SetCheck(bar && bar->IsWindowVisible() ? 1 : 0);
}

}  // namespace

void TYavmorWindow::RemoveBarsAtStart() {
  if (ProductKey->ReadDword("F6_TLB") == 1) PostMessage(WM_COMMAND, CM_TOGGLETOOLBAR);
  if (ProductKey->ReadDword("F6_FNC") == 1) PostMessage(WM_COMMAND, CM_TOGGLEFUNCTIONBAR);
}

void TYavmorWindow::CmToggleToolbar() { ToggleBar(TheSettings->ToolBar, ToolbarRemoved, THarbor::Top); }

void TYavmorWindow::CmToggleFunctionBar() {
  ToggleBar(TheSettings->FunctionBar, FunctionBarRemoved, THarbor::Bottom);
}

void TYavmorWindow::CeToggleToolbar(TCommandEnabler& ce) { CheckBar(ce, TheSettings->ToolBar); }

void TYavmorWindow::CeToggleFunctionBar(TCommandEnabler& ce) { CheckBar(ce, TheSettings->FunctionBar); }
