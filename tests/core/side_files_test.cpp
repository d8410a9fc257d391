#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/day_info.h"
#include "core/fixed_alarm.h"
#include "core/fixed_data.h"
#include "core/holiday_table.h"

namespace {

using Bytes = std::vector<unsigned char>;

void PutInt32(Bytes& bytes, size_t offset, int32_t value) {
  uint32_t u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<unsigned char>(u >> (8 * i));
}

void PutText(Bytes& bytes, size_t offset, const char* text) {
  std::memcpy(bytes.data() + offset, text, std::strlen(text));
}

// FixedData

Bytes FixedDataFixture() {
  Bytes file(352, 0);
  PutInt32(file, 0, 2300);     // slot 0 start
  PutInt32(file, 12, 1200);    // slot 3 start
  PutInt32(file, 28, 2330);    // slot 7 start
  PutInt32(file, 64, 700);     // slot 0 end
  PutInt32(file, 76, 1300);    // slot 3 end
  PutInt32(file, 92, 2400);    // slot 7 end
  PutText(file, 128, "英会話");
  PutText(file, 160, "ジム");
  file[192] = 1;  // Monday
  file[198] = 1;  // Sunday
  return file;
}

TEST(FixedData, FieldsLieAtTheirFileOffsets) {
  Bytes file = FixedDataFixture();
  FixedDataRecord record{};
  ParseFixedData(file.data(), file.size(), record);
  EXPECT_EQ(record.StartTime[0], 2300);
  EXPECT_EQ(record.StartTime[3], 1200);
  EXPECT_EQ(record.StartTime[7], 2330);
  EXPECT_EQ(record.EndTime[0], 700);
  EXPECT_EQ(record.EndTime[3], 1300);
  EXPECT_EQ(record.EndTime[7], 2400);
  EXPECT_STREQ(record.Title5, "英会話");
  EXPECT_STREQ(record.Title6, "ジム");
  const uint8_t offFlags[7] = {1, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(std::memcmp(record.WeekdayOff, offFlags, 7), 0);
  EXPECT_EQ(SerializeFixedData(record), file);
}

TEST(FixedData, ShortFileOverwritesOnlyItsBytes) {
  FixedDataRecord record{};
  record.StartTime[1] = 800;
  record.EndTime[1] = 900;
  Bytes file(4, 0);
  PutInt32(file, 0, 630);
  ParseFixedData(file.data(), file.size(), record);
  EXPECT_EQ(record.StartTime[0], 630);
  EXPECT_EQ(record.StartTime[1], 800);
  EXPECT_EQ(record.EndTime[1], 900);
}

TEST(FixedData, TitleWithoutTerminatorIsCutAtACharacter) {
  Bytes file(352, 0);
  std::memset(file.data() + 128, 'A', 30);
  PutText(file, 158, "表");  // bytes 158-159, the last of the field
  std::memset(file.data() + 160, 'B', 32);
  FixedDataRecord record{};
  ParseFixedData(file.data(), file.size(), record);
  EXPECT_EQ(std::string(record.Title5), std::string(30, 'A'));
  EXPECT_EQ(std::string(record.Title6), std::string(31, 'B'));
}

// Holiday table

HolidayEntry Holiday(int32_t key, const char* name) {
  HolidayEntry entry{};
  entry.Key = key;
  std::strncpy(entry.Name, name, sizeof entry.Name - 1);
  return entry;
}

TEST(HolidayTable, FileEntriesAre68BytesKeyThenName) {
  Bytes file(2 * 68, 0);
  PutInt32(file, 0, 101);
  PutText(file, 4, "元日");
  PutInt32(file, 68, 1103);
  PutText(file, 72, "文化の日");
  HolidayEntry table[kHolidayCount];
  std::memset(table, 0xAB, sizeof table);
  ParseHolidayTable(file.data(), file.size(), table);
  EXPECT_EQ(table[0].Key, 101);
  EXPECT_STREQ(table[0].Name, "元日");
  EXPECT_EQ(table[1].Key, 1103);
  EXPECT_STREQ(table[1].Name, "文化の日");
  HolidayEntry zero{};
  for (int i = 2; i < kHolidayCount; ++i) EXPECT_EQ(std::memcmp(&table[i], &zero, sizeof zero), 0) << i;
  EXPECT_EQ(SerializeHolidayTable(table), file);
}

TEST(HolidayTable, FullTableIsWrittenWholeAndAnythingBeyondIsIgnored) {
  Bytes file(33 * 68, 0);
  for (int i = 0; i < 33; ++i) PutInt32(file, i * 68, (i / 31 + 1) * 100 + i % 31 + 1);  // 1 January on
  HolidayEntry table[kHolidayCount];
  ParseHolidayTable(file.data(), file.size(), table);
  EXPECT_EQ(table[31].Key, 201);
  Bytes written = SerializeHolidayTable(table);
  ASSERT_EQ(written.size(), 2176u);
  EXPECT_TRUE(std::equal(written.begin(), written.end(), file.begin()));
}

TEST(HolidayTable, KeyZeroInTheMiddleEndsTheWrittenTable) {
  HolidayEntry table[kHolidayCount] = {Holiday(101, "元日"), Holiday(211, "建国記念の日"),
                                       Holiday(0, ""), Holiday(1123, "勤労感謝の日")};
  Bytes written = SerializeHolidayTable(table);
  ASSERT_EQ(written.size(), 2 * 68u);
  EXPECT_EQ(written[68], 211 & 0xFF);
  EXPECT_EQ(written[69], 211 >> 8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&written[72])), "建国記念の日");
}

TEST(HolidayTable, EmptyTableWritesNothing) {
  HolidayEntry table[kHolidayCount] = {};
  EXPECT_TRUE(SerializeHolidayTable(table).empty());
}

TEST(HolidayTable, NameWithoutTerminatorIsCutToTheField) {
  Bytes file(68, 'N');
  PutInt32(file, 0, 505);
  HolidayEntry table[kHolidayCount];
  ParseHolidayTable(file.data(), file.size(), table);
  EXPECT_EQ(std::string(table[0].Name), std::string(63, 'N'));
}

TEST(HolidayTable, LookupStopsAtTheFirstKeyZero) {
  HolidayEntry table[kHolidayCount] = {Holiday(101, ""), Holiday(303, ""), Holiday(0, ""),
                                       Holiday(505, "")};
  struct { int32_t key; bool holiday; } cases[] = {
      {101, true}, {303, true}, {505, false}, {0, false}, {102, false}};
  for (auto c : cases) EXPECT_EQ(IsHoliday(table, c.key), c.holiday) << c.key;

  HolidayEntry full[kHolidayCount];
  for (int i = 0; i < kHolidayCount; ++i) full[i] = Holiday(1001 + i, "");
  EXPECT_TRUE(IsHoliday(full, 1032));
  EXPECT_FALSE(IsHoliday(full, 1033));
}

// FixedAlarm

Bytes FixedAlarmFixture() {
  Bytes file(320, 0);
  size_t e = 64;  // entry 1
  file[e + 0] = 1;
  PutInt32(file, e + 1, 7);
  PutInt32(file, e + 5, 45);
  PutInt32(file, e + 9, -7);
  PutText(file, e + 13, "ゴミ出し");
  file[e + 45] = 1;  // went off on the day it was saved
  e = 4 * 64;        // entry 4
  file[e + 0] = 1;
  PutInt32(file, e + 1, 23);
  PutInt32(file, e + 5, 59);
  file[e + 45] = 1;
  return file;
}

TEST(FixedAlarm, FieldsLieAtTheirUnalignedOffsets) {
  FixedAlarmTable table = ParseFixedAlarmTable(FixedAlarmFixture().data(), 320);
  const FixedAlarmEntry& entry = table.Entries[1];
  EXPECT_TRUE(entry.On());
  EXPECT_EQ(entry.Hour(), 7);
  EXPECT_EQ(entry.Minute(), 45);
  EXPECT_EQ(entry.DayCode(), -7);
  EXPECT_STREQ(entry.Comment(), "ゴミ出し");
  EXPECT_FALSE(table.Entries[0].On());
  EXPECT_EQ(table.Entries[4].Hour(), 23);
  EXPECT_EQ(table.Entries[4].DayCode(), 0);
}

TEST(FixedAlarm, FiredFlagsAreKeptAsStored) {
  // An alarm saved after it went off stays silent until the midnight clearing.
  Bytes file = FixedAlarmFixture();
  FixedAlarmTable table = ParseFixedAlarmTable(file.data(), file.size());
  EXPECT_FALSE(table.Entries[0].Fired());
  EXPECT_TRUE(table.Entries[1].Fired());
  EXPECT_TRUE(table.Entries[4].Fired());
  EXPECT_EQ(SerializeFixedAlarmTable(table), file);
}

TEST(FixedAlarm, SettersWriteTheFileLayoutAndFiredIsWrittenAsItStands) {
  FixedAlarmTable table = ParseFixedAlarmTable(nullptr, 0);
  FixedAlarmEntry& entry = table.Entries[2];
  entry.SetOn(true);
  entry.SetHour(12);
  entry.SetMinute(5);
  entry.SetDayCode(-1);
  entry.SetComment("昼休み");
  entry.SetFired(true);
  Bytes expected(320, 0);
  size_t e = 2 * 64;
  expected[e] = 1;
  PutInt32(expected, e + 1, 12);
  PutInt32(expected, e + 5, 5);
  PutInt32(expected, e + 9, -1);
  PutText(expected, e + 13, "昼休み");
  expected[e + 45] = 1;
  EXPECT_EQ(SerializeFixedAlarmTable(table), expected);
}

TEST(FixedAlarm, ShortFileLeavesTheRestZeroAndCommentsTerminated) {
  Bytes file(64 + 40, 'x');  // entry 0 whole, entry 1 up to its comment's 27th byte
  FixedAlarmTable table = ParseFixedAlarmTable(file.data(), file.size());
  EXPECT_EQ(std::string(table.Entries[0].Comment()), std::string(31, 'x'));
  EXPECT_EQ(std::string(table.Entries[1].Comment()), std::string(27, 'x'));
  EXPECT_EQ(table.Entries[2].Hour(), 0);
  EXPECT_STREQ(table.Entries[2].Comment(), "");
}

TEST(FixedAlarm, LongCommentIsCutAtACharacter) {
  FixedAlarmTable table = ParseFixedAlarmTable(nullptr, 0);
  table.Entries[0].SetFired(true);
  table.Entries[0].SetComment("あいうえおかきくけこさしすせそたち");  // 34 bytes
  EXPECT_STREQ(table.Entries[0].Comment(), "あいうえおかきくけこさしすせそ");
  EXPECT_TRUE(table.Entries[0].Fired());  // the byte after the field stays
}

// dayInfo

Bytes DayInfoRecordBytes(const char* date, const char* note) {
  Bytes record(64, 0);
  std::memcpy(record.data(), date, 4);
  std::memcpy(record.data() + 6, note, std::strlen(note));
  return record;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::string Note(const Bytes& file, int32_t key) {
  char note[kDayNoteSize];
  std::memset(note, 'z', sizeof note);
  FindDayNote(file.data(), file.size(), key, note);
  return note;
}

TEST(DayInfo, FirstRecordOfTheDateWins) {
  Bytes file = Concat({DayInfoRecordBytes("0101", "元日"), DayInfoRecordBytes("0303", "ひな祭り"),
                       DayInfoRecordBytes("0303", "二番目")});
  EXPECT_EQ(Note(file, 303), "ひな祭り");
  EXPECT_EQ(Note(file, 101), "元日");
}

TEST(DayInfo, NoteOf56BytesIsShownWhole) {
  std::string full(56, 'n');
  Bytes file = DayInfoRecordBytes("1224", full.c_str());
  file[62] = 'X';  // the unused tail is not part of the note
  EXPECT_EQ(Note(file, 1224), full);
}

TEST(DayInfo, NoMatchGivesAnEmptyNote) {
  Bytes file = Concat({DayInfoRecordBytes("0101", "元日"), DayInfoRecordBytes("1231", "大晦日")});
  EXPECT_EQ(Note(file, 102), "");
  EXPECT_EQ(Note(Bytes(), 101), "");
}

TEST(DayInfo, OnlyThe367FirstRecordsCount) {
  Bytes file;
  for (int i = 0; i < 366; ++i) file = Concat({file, DayInfoRecordBytes("0000", "")});
  Bytes at367 = Concat({file, DayInfoRecordBytes("0505", "こどもの日")});
  EXPECT_EQ(Note(at367, 505), "こどもの日");
  Bytes at368 = Concat({file, DayInfoRecordBytes("0000", ""), DayInfoRecordBytes("0505", "こどもの日")});
  EXPECT_EQ(Note(at368, 505), "");
}

}  // namespace
