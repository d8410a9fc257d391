// Day files for the view tests: written by the program's own writer, or record by
// record for the files another program might leave.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "core/day_file_writer.h"
#include "core/day_record.h"
#include "core/mrd_document.h"

struct DayFileBuilder {
  MrdHeader Header{};
  DayRecord Record{};
  ScheduleItem Schedules[kDayItemCount]{};
  TodoItem Todos[kDayItemCount]{};

  DayFileBuilder& Schedule(int start, int end, const char* title, int level = 1, int decided = 0) {
    ScheduleItem& item = Schedules[Record.ScheduleCount++];
    item.Start = start;
    item.End = end;
    std::strcpy(item.Title, title);
    item.Level = static_cast<uint8_t>(level);
    item.Decided = static_cast<uint8_t>(decided);
    std::strcpy(item.Body, "本文");
    return *this;
  }
  DayFileBuilder& Todo(int time, int due, const char* title, int level = 1, int done = 0) {
    TodoItem& item = Todos[Record.TodoCount++];
    item.Time = time;
    item.Due = due;
    std::strcpy(item.Title, title);
    item.Level = static_cast<uint8_t>(level);
    item.Done = static_cast<uint8_t>(done);
    return *this;
  }
  std::vector<unsigned char> Bytes() {
    std::strcpy(Header.Name, "YAV20270101");
    return WriteDayFile(Header, Record, Schedules, Todos, StampTime{27, 1, 1, 9, 0, 0});
  }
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
