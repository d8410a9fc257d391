// The day file: any bytes are read as a day; writing must then be stable, so the
// day written, read back (whole) and written again gives the same bytes.
#include <memory>
#include <vector>

#include "core/day_file_reader.h"
#include "core/day_file_writer.h"
#include "core/day_line.h"
#include "core/mrd_document.h"
#include "core/sjis.h"
#include "fuzz/fuzz_check.h"

namespace {

const StampTime kNow = {24, 3, 5, 9, 7, 1};

struct LoadedDay {
  MrdHeader Header{};
  DayRecord Record{};
  ScheduleItem Schedules[kDayItemCount]{};
  TodoItem Todos[kDayItemCount]{};

  bool Read(const void* data, size_t size) { return ReadDayFile(data, size, Header, Record, Schedules, Todos); }
  std::vector<unsigned char> Write() { return WriteDayFile(Header, Record, Schedules, Todos, kNow); }
};

// The format has no escape: a body that is one short piece (line end 1) and is
// itself a whole field line of its part (or the separator, in the schedule part)
// is read back as that line. Such a day cannot survive a rewrite.
bool BodyReadsAsField(const char* body, bool schedule) {
  std::vector<MrdLine> pieces = SplitIntoPieces(body, BoundedLength(body, kItemBodySize));
  if (pieces.size() != 1 || pieces[0].LineEnd != 1) return false;
  DayLineKind kind = ParseDayLine(pieces[0].Text, pieces[0].Length).Kind;
  if (kind == DayLineKind::Decided || kind == DayLineKind::Level) return true;
  return schedule && (kind == DayLineKind::Alarm || kind == DayLineKind::Separator);
}

bool HasAmbiguousBody(const LoadedDay& day) {
  for (int i = 0; i < day.Record.ScheduleCount; ++i)
    if (BodyReadsAsField(day.Schedules[i].Body, true)) return true;
  for (int i = 0; i < day.Record.TodoCount; ++i)
    if (BodyReadsAsField(day.Todos[i].Body, false)) return true;
  return false;
}

void CheckTerminated(const char* title, const char (&keys)[kItemKeyCount][kItemKeySize], const char* body) {
  FUZZ_CHECK(IsTerminated(title, kItemTitleSize));
  for (const char* key : keys) FUZZ_CHECK(IsTerminated(key, kItemKeySize));
  FUZZ_CHECK(IsTerminated(body, kItemBodySize));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto day = std::make_unique<LoadedDay>();
  day->Read(data, size);
  FUZZ_CHECK(day->Record.ScheduleCount <= kDayItemCount && day->Record.TodoCount <= kDayItemCount);
  for (int i = 0; i < day->Record.ScheduleCount; ++i)
    CheckTerminated(day->Schedules[i].Title, day->Schedules[i].Keys, day->Schedules[i].Body);
  for (int i = 0; i < day->Record.TodoCount; ++i)
    CheckTerminated(day->Todos[i].Title, day->Todos[i].Keys, day->Todos[i].Body);

  std::vector<unsigned char> first = day->Write();
  if (HasAmbiguousBody(*day)) return 0;

  // What the program writes it reads back whole, byte for byte.
  auto again = std::make_unique<LoadedDay>();
  FUZZ_CHECK(again->Read(first.data(), first.size()));
  FUZZ_CHECK(again->Write() == first);
  return 0;
}
