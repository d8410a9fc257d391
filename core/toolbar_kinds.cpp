/*
 * Maps a slot's kind number to a gadget and command through one table in kind order. SlotCommandOf
 * builds on SlotKindOf and gives the gadgets that are not buttons, which carry command 0 there, an
 * id of their own. Neither function keeps state.
 */
#include "core/toolbar_kinds.h"

#include "core/button_candidates.h"
#include "resources/yavmor_ids.h"

namespace {

// Kinds 1 to 25 in order: a button carries its command, kind 12 is the date text.
const SlotKind kKinds[] = {
    {SlotGadget::Button, CM_EDITCOPY},      {SlotGadget::Button, CM_LOOKUPADDRESS},
    {SlotGadget::Button, CM_PRINT},         {SlotGadget::Button, CM_PRINTPREVIEW},
    {SlotGadget::Button, CM_PREVDAY},       {SlotGadget::Button, CM_TODAY},
    {SlotGadget::Button, CM_NEXTDAY},       {SlotGadget::Button, CM_JUMPTOTIME},
    {SlotGadget::Button, CM_TIMETABLEINPUT}, {SlotGadget::Button, CM_FIXEDSCHEDULE},
    {SlotGadget::Button, CM_TODOINPUT},     {SlotGadget::DateText, 0},
    {SlotGadget::Button, CM_DAILYSHEET},    {SlotGadget::Button, CM_WEEKSCHEDULE},
    {SlotGadget::Button, CM_WEEKUNDECIDED}, {SlotGadget::Button, CM_TODOLIST},
    {SlotGadget::Button, CM_TODOTABLE},     {SlotGadget::Button, CM_STOPMEDIA},
    {SlotGadget::Button, CM_STARTMIRN},     {SlotGadget::Button, CM_CDPREVTRACK},
    {SlotGadget::Button, CM_CDPLAY},        {SlotGadget::Button, CM_CDNEXTTRACK},
    {SlotGadget::Button, CM_CDPAUSE},       {SlotGadget::Button, CM_MONTHSCHEDULE},
    {SlotGadget::Button, CM_MONTHTODOLIST},
};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];
// The position in the table is the kind, and settings store kinds as numbers: an entry put in the
// middle would make stored kinds name other buttons. This check only notices a changed count, not
// a changed order.
static_assert(kKindCount == 25, "kinds 1 to 25");

}  // namespace

SlotKind SlotKindOf(int kind) {
  // Kind 1 reads kKinds[0] and kind 25 reads kKinds[24]. Kinds 0 and 98 fail both tests and come
  // out as Empty.
  if (kind >= 1 && kind <= kKindCount) return kKinds[kind - 1];
  if (kind == kSeparatorKind) return {SlotGadget::Separator, 0};
  return {SlotGadget::Empty, 0};
}

int32_t SlotCommandOf(int kind) {
  SlotKind slot = SlotKindOf(kind);
  switch (slot.Gadget) {
    case SlotGadget::Button:
      return slot.Command;
    case SlotGadget::DateText:
      return IDG_DATE;
    case SlotGadget::Separator:
      return kSeparatorCommand;
    case SlotGadget::Empty:
      break;
  }
  return kEmptyCommand;
}
