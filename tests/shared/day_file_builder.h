// Day files for the tests and benchmarks: written by the program's own writer from
// items given one by one, or record by record for the files another program might
// leave. The items are kept on the heap: two full tables are about 100 KB.
#pragma once
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/day_file_writer.h"
#include "core/day_record.h"
#include "core/mrd_document.h"

class DayFileBuilder {
 public:
  // A schedule item from start to end (hhmm).
  DayFileBuilder& Schedule(int start, int end, const char* title, int level = 1, int decided = 0) {
    Schedules.emplace_back();
    ScheduleItem& item = Schedules.back();
    item.Start = start;
    item.End = end;
    Copy(item.Title, title);
    item.Level = static_cast<uint8_t>(level);
    item.Decided = static_cast<uint8_t>(decided);
    LastIsTodo = false;
    return *this;
  }
  // A TO-DO with its alarm time (hhmm) and due date (mmdd).
  DayFileBuilder& Todo(int time, int due, const char* title, int level = 1, int done = 0) {
    Todos.emplace_back();
    TodoItem& item = Todos.back();
    item.Time = time;
    item.Due = due;
    Copy(item.Title, title);
    item.Level = static_cast<uint8_t>(level);
    item.Done = static_cast<uint8_t>(done);
    LastIsTodo = true;
    return *this;
  }
  // The body (CR LF line breaks) and a key of the item added last.
  DayFileBuilder& Body(const char* text) {
    if (LastIsTodo)
      Copy(Todos.back().Body, text);
    else
      Copy(Schedules.back().Body, text);
    return *this;
  }
  DayFileBuilder& Key(int slot, const char* text) {
    if (LastIsTodo)
      Copy(Todos.back().Keys[slot], text);
    else
      Copy(Schedules.back().Keys[slot], text);
    return *this;
  }
  // The alarm at the start of the schedule item added last.
  DayFileBuilder& Alarm(int on = 1) {
    Schedules.back().Alarm = static_cast<uint8_t>(on);
    return *this;
  }
  // The name in the header: the stem of the file's name, as the program writes it.
  DayFileBuilder& Stem(const std::string& stem) {
    Name = stem;
    return *this;
  }

  // The file, its header stamped new at an old moment. More than 16 items of a
  // kind are written as a writer holding more leaves them: the schedule items,
  // then the separator and the TO-DOs, each kind in turns of 16 in time order.
  std::vector<unsigned char> Bytes() const {
    auto turn = std::make_unique<Turn>();
    std::vector<unsigned char> file;
    size_t schedules = 0, todos = 0;
    do {
      std::memset(turn.get(), 0, sizeof(Turn));
      SetMrdHeaderName(turn->Header, Name.c_str());
      const size_t s = std::min(Schedules.size() - schedules, static_cast<size_t>(kDayItemCount));
      std::copy_n(Schedules.begin() + schedules, s, turn->Schedules);
      schedules += s;
      // The TO-DOs start in the turn of the last schedule items.
      const size_t t =
          schedules < Schedules.size() ? 0 : std::min(Todos.size() - todos, static_cast<size_t>(kDayItemCount));
      std::copy_n(Todos.begin() + todos, t, turn->Todos);
      turn->Record.ScheduleCount = static_cast<uint8_t>(s);
      turn->Record.TodoCount = static_cast<uint8_t>(t);
      std::vector<unsigned char> bytes =
          WriteDayFile(turn->Header, turn->Record, turn->Schedules, turn->Todos, StampTime{1, 1, 1, 0, 0, 0});
      // A later turn adds its items only: no second header, no second separator.
      size_t skip = file.empty() ? 0 : kMrdRecordSize;
      if (t != 0 && todos != 0) skip += kMrdRecordSize;
      todos += t;
      file.insert(file.end(), bytes.begin() + skip, bytes.end());
    } while (schedules < Schedules.size() || todos < Todos.size());
    return file;
  }

 private:
  struct Turn {
    MrdHeader Header;
    DayRecord Record;
    ScheduleItem Schedules[kDayItemCount];
    TodoItem Todos[kDayItemCount];
  };
  template <size_t N>
  static void Copy(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
  }

  std::vector<ScheduleItem> Schedules;
  std::vector<TodoItem> Todos;
  bool LastIsTodo = false;
  std::string Name;
};

// A file of a header and one record per text, as any writer might have left it.
inline std::vector<unsigned char> RawDayFile(const std::vector<std::string>& texts) {
  std::vector<unsigned char> bytes(kMrdRecordSize, 0);
  for (const std::string& t : texts) {
    MrdLine line = MakeMrdLine(t.c_str());
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&line);
    bytes.insert(bytes.end(), p, p + kMrdRecordSize);
  }
  return bytes;
}
