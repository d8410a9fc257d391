#include "winkit/response_table.h"

bool TResponseEntry::Matches(const TEventInfo& ev) const {
  switch (kind) {
    case Message: return ev.kind == TEventInfo::Message && ev.Msg == Msg;
    case Command: return ev.kind == TEventInfo::Command && ev.Id == Id;
    case CommandEnable: return ev.kind == TEventInfo::CommandEnable && ev.Id == Id;
    case Notify: return ev.kind == TEventInfo::Notify && ev.Id == Id && ev.Code == Code;
    case NotifyAllCodes: return ev.kind == TEventInfo::Notify && ev.Id == Id;
    case NotifyRange:
      return ev.kind == TEventInfo::Notify && ev.Id >= Id && ev.Id <= IdLast && ev.Code == Code;
    case NotifyRangeAllCodes: return ev.kind == TEventInfo::Notify && ev.Id >= Id && ev.Id <= IdLast;
    case NotifyHeader: return ev.kind == TEventInfo::NotifyHeader && ev.Id == Id && ev.Code == Code;
    case End: break;
  }
  return false;
}

const TResponseEntry* TEventHandler::Find(const TEventInfo&) const { return nullptr; }

const TResponseEntry* TEventHandler::SearchTable(const TResponseEntry* table, const TEventInfo& ev) {
  for (const TResponseEntry* e = table; e->kind != TResponseEntry::End; ++e)
    if (e->Matches(ev)) return e;
  return nullptr;
}
