// Damaged side files: a number outside its field's range reads as the field's
// empty value, and every number in range is taken as it stands.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/day_info.h"
#include "core/fixed_alarm.h"
#include "core/fixed_data.h"
#include "core/holiday_table.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

void PutInt32(Bytes& bytes, size_t offset, int32_t value) {
  uint32_t u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<unsigned char>(u >> (8 * i));
}

TEST(DamagedFixedAlarm, EachNumberOutOfRangeReadsAsZeroAndTheRestOfTheRowStays) {
  struct {
    int32_t hour, minute, day;  // as stored
    int32_t wantHour, wantMinute, wantDay;
  } cases[] = {
      {0, 0, 0, 0, 0, 0},
      {23, 59, -7, 23, 59, -7},
      {12, 30, -1, 12, 30, -1},
      {24, 30, -3, 0, 30, -3},
      {-1, 30, -3, 0, 30, -3},
      {1147914654, 15, -2, 0, 15, -2},
      {-2122219257, 15, -2, 0, 15, -2},
      {kMin, kMax, kMin, 0, 0, 0},
      {kMax, 60, 1, 0, 0, 0},
      {7, -1, -8, 7, 0, 0},
      {7, 45, 7, 7, 45, 0},
      {7, 45, kMax, 7, 45, 0},
  };
  for (const auto& c : cases) {
    Bytes file(320, 0);
    for (int e = 0; e < kFixedAlarmCount; ++e) {
      size_t at = e * 64;
      file[at] = 1;
      PutInt32(file, at + 1, c.hour);
      PutInt32(file, at + 5, c.minute);
      PutInt32(file, at + 9, c.day);
      std::memcpy(file.data() + at + 13, "薬", 2);
    }
    FixedAlarmTable table = ParseFixedAlarmTable(file.data(), file.size());
    for (const FixedAlarmEntry& entry : table.Entries) {
      EXPECT_EQ(entry.Hour(), c.wantHour) << c.hour;
      EXPECT_EQ(entry.Minute(), c.wantMinute) << c.minute;
      EXPECT_EQ(entry.DayCode(), c.wantDay) << c.day;
      EXPECT_TRUE(entry.On());
      EXPECT_STREQ(entry.Comment(), "薬");
    }
  }
}

TEST(DamagedFixedData, ASlotWithATimeThatIsNoTimeOfDayReadsEmptyAndTheOthersStay) {
  struct {
    int32_t start, end;
    bool kept;
  } cases[] = {
      {0, 0, true},           {0, 2359, true},      {2300, 2400, true},  {1259, 1300, true},
      {2360, 100, false},     {2401, 100, false},   {2500, 2600, false}, {1160, 1230, false},
      {800, 899, false},      {-1, 700, false},     {700, -100, false},  {1147914654, 700, false},
      {700, -2122219257, false}, {kMin, kMax, false}, {kMax, 0, false},
  };
  for (const auto& c : cases) {
    Bytes file(352, 0);
    PutInt32(file, 3 * 4, c.start);
    PutInt32(file, 64 + 3 * 4, c.end);
    PutInt32(file, 5 * 4, 1800);  // slot 5 is well
    PutInt32(file, 64 + 5 * 4, 1900);
    FixedDataRecord record{};
    ParseFixedData(file.data(), file.size(), record);
    EXPECT_EQ(record.StartTime[3], c.kept ? c.start : 0) << c.start << "-" << c.end;
    EXPECT_EQ(record.EndTime[3], c.kept ? c.end : 0) << c.start << "-" << c.end;
    EXPECT_EQ(record.StartTime[5], 1800);
    EXPECT_EQ(record.EndTime[5], 1900);
  }
}

TEST(DamagedHolidayTable, AKeyThatIsNoMonthAndDayReadsAsNoEntryAndTheLaterOnesStay) {
  struct {
    int32_t key;
    bool kept;
  } cases[] = {
      {101, true},   {1231, true},  {231, true},   {1031, true},  {100, false},        {132, false},
      {1301, false}, {1232, false}, {99, false},   {-101, false}, {1147914654, false}, {kMin, false},
      {kMax, false}, {10101, false},
  };
  for (const auto& c : cases) {
    Bytes file(3 * 68, 0);
    PutInt32(file, 0, 505);
    std::memcpy(file.data() + 4, "こどもの日", 10);
    PutInt32(file, 68, c.key);
    std::memcpy(file.data() + 72, "壊れ", 4);
    PutInt32(file, 2 * 68, 1103);
    std::memcpy(file.data() + 2 * 68 + 4, "文化の日", 8);
    HolidayEntry table[kHolidayCount];
    ParseHolidayTable(file.data(), file.size(), table);
    std::vector<int32_t> keys;
    for (const HolidayEntry& entry : table) keys.push_back(entry.Key);
    std::vector<int32_t> want = c.kept ? std::vector<int32_t>{505, c.key, 1103} : std::vector<int32_t>{505, 1103};
    want.resize(kHolidayCount, 0);
    EXPECT_EQ(keys, want) << c.key;
    EXPECT_EQ(IsHoliday(table, c.key), c.kept) << c.key;
    EXPECT_TRUE(IsHoliday(table, 1103)) << c.key;
    EXPECT_STREQ(table[c.kept ? 2 : 1].Name, "文化の日") << c.key;
    EXPECT_EQ(SerializeHolidayTable(table).size(), (c.kept ? 3u : 2u) * 68) << "written back without it";
  }
}

TEST(DamagedHolidayTable, ADamagedEntryDoesNotBringInAnEntryPastThe32nd) {
  Bytes file(33 * 68, 0);
  for (int i = 0; i < 33; ++i) PutInt32(file, i * 68, 1001 + i % 31);
  PutInt32(file, 5 * 68, 1147914654);
  HolidayEntry table[kHolidayCount];
  ParseHolidayTable(file.data(), file.size(), table);
  EXPECT_EQ(table[30].Key, 1001);  // the 32nd of the file
  EXPECT_EQ(table[31].Key, 0);
  EXPECT_EQ(SerializeHolidayTable(table).size(), 31u * 68);
}

TEST(DamagedDayInfo, ARecordDatedOutsideTheCalendarIsNeverShown) {
  const struct {
    const char* date;
    int32_t key;
  } cases[] = {{"0000", 0}, {"1301", 1301}, {"0132", 132}, {"-101", -101}, {"abcd", 0}, {"    ", 0}};
  for (const auto& c : cases) {
    Bytes file(64, 0);
    std::memcpy(file.data(), c.date, 4);
    std::memcpy(file.data() + 6, "壊れた日付", 10);
    char note[kDayNoteSize];
    std::memset(note, 'z', sizeof note);
    FindDayNote(file.data(), file.size(), c.key, note);
    EXPECT_STREQ(note, "") << c.date;
  }
}

}  // namespace
