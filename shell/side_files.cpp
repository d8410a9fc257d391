/*
 * Moves three tables between memory and their files along one common path. Kind supplies a file's
 * name, KeptFile and read limit, while Parse and Serialize choose the table for the same enum
 * value. A load leaves its findings in the KeptFile, and a later store or writability check asks
 * that same object, so it has to last between the calls. TheDayRecord and TheFixedDataRecord must
 * be set before their files are loaded or stored.
 */
#include "shell/side_files.h"

#include <vector>

#include "core/fixed_data.h"
#include "core/holiday_table.h"
#include "shell/data_path.h"
#include "shell/kept_file.h"
#include "shell/shared_records.h"

FixedAlarmTable TheFixedAlarmTable;

namespace {

struct SideFileKind {
  const char* Name;  // in the data directory
  KeptFile File;
  size_t MaxBytes;   // more than the table holds, so that a larger file shows
};

// The enum value is the index, so the rows must stand in the order of the SideFile enumerators,
// and a new kind needs its row at the matching position.
SideFileKind& Kind(SideFile file) {
  static SideFileKind kinds[] = {
      {"FixedData", KeptFile("固定項目ファイル"), sizeof(FixedDataRecord) + 1},
      {"祝日ﾌｧｲﾙ", KeptFile("祝日ファイル"), sizeof(HolidayEntry) * kHolidayCount + 1},
      {"FixedAlarm", KeptFile("定期アラームファイル"), sizeof(FixedAlarmTable) + 1},
  };
  return kinds[static_cast<int>(file)];
}

std::vector<unsigned char> Serialize(SideFile file) {
  switch (file) {
    case SideFile::FixedData:
      return SerializeFixedData(*TheFixedDataRecord);
    case SideFile::Holidays:
      return SerializeHolidayTable(TheDayRecord->Holidays);
    case SideFile::FixedAlarm:
      break;
  }
  // FixedAlarm arrives here through its break, which leaves the function with a return after the
  // switch.
  return SerializeFixedAlarmTable(TheFixedAlarmTable);
}

void Parse(SideFile file, const std::vector<unsigned char>& data) {
  switch (file) {
    case SideFile::FixedData:
      ParseFixedData(data.data(), data.size(), *TheFixedDataRecord);
      return;
    case SideFile::Holidays:
      ParseHolidayTable(data.data(), data.size(), TheDayRecord->Holidays);
      return;
    case SideFile::FixedAlarm:
      TheFixedAlarmTable = ParseFixedAlarmTable(data.data(), data.size());
      return;
  }
}

}  // namespace

FileRead LoadSideFile(SideFile file, HWND owner) {
  SideFileKind& kind = Kind(file);
  char path[kPathSize];
  if (!DataFilePath(kind.Name, path)) return FileRead::Missing;
  std::vector<unsigned char> data;
  FileRead read = kind.File.Read(path, data, kind.MaxBytes, owner);
  // A missing or unreadable file leaves before Parse, which is what keeps the table's present
  // values. A larger one goes on with the bytes that were read.
  if (read != FileRead::Whole && read != FileRead::Larger) return read;
  Parse(file, data);
  // The table holds the whole file when writing it back gives the same bytes.
  if (Serialize(file) != data) kind.File.TookPart();
  return read;
}

bool StoreSideFile(SideFile file, HWND owner) {
  SideFileKind& kind = Kind(file);
  char path[kPathSize];
  if (!DataFilePath(kind.Name, path)) return false;
  // Write takes no path, and a store may come without a load before it, so the path is set here.
  kind.File.Aim(path);
  return kind.File.Write(Serialize(file), owner);
}

bool SideFileWritable(SideFile file, HWND owner) {
  SideFileKind& kind = Kind(file);
  // A repeated read that succeeds replaces the table, so ask this before changing the table; edits
  // made earlier would be lost.
  if (kind.File.IsUnreadable()) LoadSideFile(file, owner);
  return kind.File.CheckWritable(owner);
}

bool SideFileUnreadable(SideFile file) { return Kind(file).File.IsUnreadable(); }
