// Response tables: a static array of entries per class, looked up by Find along
// the class chain. Handlers are plain members named after what they answer.
#pragma once
#include <windows.h>

class TEventHandler;
class TCommandEnabler;

// One event on its way to a handler.
struct TEventInfo {
  // Notify: WM_COMMAND from a control (and scroll bars); NotifyHeader: WM_NOTIFY.
  enum Kind { Message, Command, CommandEnable, Notify, NotifyHeader };
  TEventInfo() = default;
  TEventInfo(Kind k, UINT msg, WPARAM w, LPARAM l) : kind(k), Msg(msg), WParam(w), LParam(l) {}
  Kind kind = Message;
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  UINT Id = 0;    // command or control id
  UINT Code = 0;  // notification code
  TCommandEnabler* Enabler = nullptr;
};

struct TResponseEntry {
  enum Kind {
    End, Message, Command, CommandEnable, Notify, NotifyAllCodes, NotifyRange, NotifyRangeAllCodes, NotifyHeader
  };
  Kind kind;
  UINT Msg;     // Message entries
  UINT Id;      // Command, CommandEnable and Notify entries; first id of a range
  UINT IdLast;  // last id of a range
  UINT Code;    // notification code of Notify and NotifyRange entries
  LRESULT (*Dispatch)(TEventHandler* target, TEventInfo& ev);

  bool Matches(const TEventInfo& ev) const;
};

// Anything with a response table: windows and the application.
class TEventHandler {
 public:
  virtual ~TEventHandler() = default;
  // The entry of this class's table chain that answers ev, or nullptr.
  virtual const TResponseEntry* Find(const TEventInfo& ev) const;

 protected:
  static const TResponseEntry* SearchTable(const TResponseEntry* table, const TEventInfo& ev);
};

#define DECLARE_RESPONSE_TABLE(cls)                                  \
 public:                                                             \
  const TResponseEntry* Find(const TEventInfo& ev) const override;   \
                                                                     \
 private:                                                            \
  using TableSelf = cls;                                             \
  static const TResponseEntry ResponseTable[]

#define DEFINE_RESPONSE_TABLE1(cls, base)                            \
  const TResponseEntry* cls::Find(const TEventInfo& ev) const {      \
    if (const TResponseEntry* e = SearchTable(ResponseTable, ev)) return e; \
    return base::Find(ev);                                           \
  }                                                                  \
  const TResponseEntry cls::ResponseTable[] = {

#define END_RESPONSE_TABLE {TResponseEntry::End, 0, 0, 0, 0, nullptr} }

#define WINKIT_TARGET(t) static_cast<TableSelf*>(t)

// A window message; the handler is LRESULT method(WPARAM, LPARAM).
#define EV_MESSAGE(msg, method)                                                        \
  {TResponseEntry::Message, msg, 0, 0, 0, [](TEventHandler* t, TEventInfo& e) -> LRESULT { \
     return WINKIT_TARGET(t)->method(e.WParam, e.LParam); }}

// A command from a menu, accelerator or bar; the handler is void method().
#define EV_COMMAND(id, method)                                                         \
  {TResponseEntry::Command, 0, id, id, 0, [](TEventHandler* t, TEventInfo&) -> LRESULT { \
     WINKIT_TARGET(t)->method(); return 0; }}

// The enabler of a command; the handler is void method(TCommandEnabler&).
#define EV_COMMAND_ENABLE(id, method)                                                  \
  {TResponseEntry::CommandEnable, 0, id, id, 0, [](TEventHandler* t, TEventInfo& e) -> LRESULT { \
     WINKIT_TARGET(t)->method(*e.Enabler); return 0; }}

// A control's notification with one code; the handler is void method().
#define EV_CHILD_NOTIFY(id, code, method)                                              \
  {TResponseEntry::Notify, 0, id, id, code, [](TEventHandler* t, TEventInfo&) -> LRESULT { \
     WINKIT_TARGET(t)->method(); return 0; }}

// A WM_NOTIFY of a control with one code; the handler is void method(NMHDR&),
// which casts the header to the code's own record.
#define EV_NOTIFY(id, code, method)                                                    \
  {TResponseEntry::NotifyHeader, 0, id, id, code, [](TEventHandler* t, TEventInfo& e) -> LRESULT { \
     WINKIT_TARGET(t)->method(*reinterpret_cast<NMHDR*>(e.LParam)); return 0; }}

// Every notification of a control; the handler is void method(UINT code).
#define EV_CHILD_NOTIFY_ALL_CODES(id, method)                                          \
  {TResponseEntry::NotifyAllCodes, 0, id, id, 0, [](TEventHandler* t, TEventInfo& e) -> LRESULT { \
     WINKIT_TARGET(t)->method(e.Code); return 0; }}

// One notification code of a run of controls; the handler is void method(UINT id).
#define EV_CHILD_NOTIFY_RANGE(first, last, code, method)                               \
  {TResponseEntry::NotifyRange, 0, first, last, code, [](TEventHandler* t, TEventInfo& e) -> LRESULT { \
     WINKIT_TARGET(t)->method(e.Id); return 0; }}

// Every notification of a run of controls; the handler is void method(UINT id, UINT code).
#define EV_CHILD_NOTIFY_RANGE_ALL_CODES(first, last, method)                           \
  {TResponseEntry::NotifyRangeAllCodes, 0, first, last, 0, [](TEventHandler* t, TEventInfo& e) -> LRESULT { \
     WINKIT_TARGET(t)->method(e.Id, e.Code); return 0; }}
