// The registry key object, the trace log and the first-run set-up, in-process.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/library_list.h"
#include "data_dir_fixture.h"
#include "shell/install_yav97.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "test_env.h"

namespace {

// The key objects and the log, as the application builds them.
class ShellTest : public ProductKeyFixture {
 protected:
  ShellTest() : ProductKeyFixture("予定表") {}
  void RunInstall(const std::string& dir) {
    InDirectory(dir, [&] {
      if (!TraceLog) TraceLog = new mirnowllog("YAVMORLOG");
      InstallYav97 install;
      install.Install();
    });
  }
};

TEST_F(ShellTest, StringWithoutTerminatorReadsAsExactlyItsText) {
  HKEY key;
  ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, kProductKeyPath, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  ::RegSetValueExA(key, "MRDFILE", 0, REG_SZ, reinterpret_cast<const BYTE*>("ABC"), 3);
  ::RegCloseKey(key);
  char buffer[16];
  std::memset(buffer, 'x', sizeof buffer);
  ProductKey->ReadString("MRDFILE", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "ABC");
}

// A value is read whole whatever its length, also past the first buffer a read
// starts with; a Japanese path keeps every byte.
TEST_F(ShellTest, StringsOfEveryLengthReadWhole) {
  for (size_t length : {0u, 1u, 254u, 255u, 256u, 257u, 1000u, 2559u}) {
    std::string text;
    while (text.size() + 2 <= length) text += "表";
    if (text.size() < length) text += "x";
    ProductKey->WriteString("DIR", text.c_str());
    std::vector<char> buffer(2561, 'x');
    ProductKey->ReadString("DIR", buffer.data(), buffer.size());
    EXPECT_EQ(std::string(buffer.data()), text) << length;
  }
}

TEST_F(ShellTest, ValueOfAnotherTypeReadsAsMissing) {
  HKEY key;
  ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, kProductKeyPath, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  const BYTE full[16] = {'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A'};
  const DWORD number = 0x41414141;
  ::RegSetValueExA(key, "B4_DIR", 0, REG_BINARY, full, sizeof full);
  ::RegSetValueExA(key, "B5_DIR", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
  ::RegSetValueExA(key, "F3_SLD", 0, REG_SZ, reinterpret_cast<const BYTE*>("12"), 3);
  ::RegSetValueExA(key, "F3_CHK", 0, REG_BINARY, reinterpret_cast<const BYTE*>(&number), sizeof number);
  ::RegCloseKey(key);
  for (const char* name : {"B4_DIR", "B5_DIR"}) {
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    ProductKey->ReadString(name, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "") << name;
  }
  EXPECT_EQ(ProductKey->ReadDword("F3_SLD", 7u), 7u);
  EXPECT_EQ(ProductKey->ReadDword("F3_CHK", 7u), 7u);
}

TEST_F(ShellTest, LongStringIsCutAtACharacterBoundary) {
  ProductKey->WriteString("DIR", "AB漢字");
  char buffer[4];
  ProductKey->ReadString("DIR", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "AB");
}

TEST_F(ShellTest, MissingValueKeepsThePreset) {
  EXPECT_EQ(ProductKey->ReadDword("E2_KEEP1", 7u), 7u);
  char buffer[8] = "keep";
  ProductKey->ReadString("B4_DIR", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "");
  DWORD type = 0;
  std::vector<unsigned char> data{1};
  EXPECT_NE(ProductKey->Read("B4_DIR", &type, data), ERROR_SUCCESS);
  EXPECT_TRUE(data.empty());
}

TEST_F(ShellTest, LogLiesInTheCurrentDirectoryWhileDirIsEmptyAndEndsLinesWithCrLf) {
  InDirectory(data.Path(), [] { TraceLog = new mirnowllog("YAVMORLOG"); });
  TraceLog->OpenFailed("TYavmorWindow::FixedOpen", "FixedData", "C:\\x\\FixedData");
  EXPECT_EQ(LogText(),
            "TYavmorWindow::FixedOpen:FixedDataファイルオープン失敗\r\n"
            "TYavmorWindow::FixedOpen:filename=C:\\x\\FixedData ret=-1\r\n");
}

TEST_F(ShellTest, LogLineLongerThanItsBufferIsCutNotOverrun) {
  InDirectory(data.Path(), [] { TraceLog = new mirnowllog("YAVMORLOG"); });
  std::string longPath(3000, 'p');
  TraceLog->Printf("X::Y:filename=%s ret=%d\n", longPath.c_str(), -1);
  std::string text = LogText();
  EXPECT_EQ(text.size(), 1024u);  // 1022 bytes and CR LF
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(ShellTest, FirstRunRegistersTheThreeLibrariesAndTheDefaults) {
  RunInstall(data.Path());
  EXPECT_EQ(RegString("DIR"), data.Path());
  EXPECT_EQ(RegDword("D1_LIBNUM"), 0u);
  auto list = ReadWholeFile(data.File("MIRNLIBN32"));
  ASSERT_EQ(list.size(), 3 * kLibraryRecordSize);
  const char* names[] = {"ＹＡＶのライブラリ", "人名ライブラリ", "パターンライブラリ"};
  for (int i = 0; i < 3; ++i) {
    LibraryRecord r = LibraryRecordFromBytes(list.data() + i * kLibraryRecordSize);
    EXPECT_EQ(std::string(r.Parent), data.Path());
    EXPECT_STREQ(r.Name, names[i]);
    DWORD attr = ::GetFileAttributesA(data.File(names[i]).c_str());
    EXPECT_TRUE(attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY)) << names[i];
  }
  struct { const char* name; DWORD value; } values[] = {
      {"E2_CAL", 0},      {"F4_B1", 0},       {"F4_B12", 0},      {"E4_B1", 1},       {"E4_N1", 24323},
      {"E4_B16", 12},     {"E4_N16", 8102},   {"E4_B26", 99},     {"E4_N26", 99999},  {"COLORCHRR", 0},
      {"COLORSLTG", 255}, {"COLORSLTR", 0},   {"CLDBAKCLR", 231}, {"CLDBAKCLG", 192}, {"CLDBAKCLB", 154},
      {"CLDBTNCLR", 255}, {"CLDBTNCLG", 255}, {"CLDBTNCLB", 0}};
  for (auto v : values) EXPECT_EQ(RegDword(v.name), v.value) << v.name;
  EXPECT_FALSE(RegValueExists("E4_B27"));
}

// Every slot of the first tool bar, kind and command, as a new installation has them.
TEST_F(ShellTest, FirstRunWritesTheWholeDefaultToolBar) {
  RunInstall(data.Path());
  const struct { DWORD kind, command; } slots[26] = {
      {1, 24323}, {2, 2000},  {99, 99999}, {3, 24337},  {4, 24340},  {99, 99999}, {5, 5004},
      {6, 5002},  {7, 5003},  {8, 5001},   {99, 99999}, {9, 4005},   {10, 4003},  {11, 4002},
      {99, 99999}, {12, 8102}, {99, 99999}, {13, 6008}, {14, 6007},  {15, 6003},  {24, 3001},
      {16, 4001}, {17, 4000}, {99, 99999}, {18, 7004},  {99, 99999}};
  char name[16];
  for (int n = 1; n <= 26; ++n) {
    std::snprintf(name, sizeof name, "E4_B%d", n);
    EXPECT_EQ(RegDword(name), slots[n - 1].kind) << name;
    std::snprintf(name, sizeof name, "E4_N%d", n);
    EXPECT_EQ(RegDword(name), slots[n - 1].command) << name;
  }
  for (int n = 27; n <= 30; ++n) {
    std::snprintf(name, sizeof name, "E4_N%d", n);
    EXPECT_FALSE(RegValueExists(name)) << name;
  }
}

TEST_F(ShellTest, RunAfterTheKeyWasDeletedAppendsToTheList) {
  std::vector<unsigned char> four(4 * kLibraryRecordSize, 0);
  four[0] = 'Q';
  ASSERT_TRUE(WriteWholeFile(data.File("MIRNLIBN32"), four));
  RunInstall(data.Path());
  auto list = ReadWholeFile(data.File("MIRNLIBN32"));
  ASSERT_EQ(list.size(), 7 * kLibraryRecordSize);
  EXPECT_EQ(list[0], 'Q');
  EXPECT_EQ(RegDword("D1_LIBNUM"), 4u);
  EXPECT_STREQ(LibraryRecordFromBytes(list.data() + 4 * kLibraryRecordSize).Name, "ＹＡＶのライブラリ");
}

TEST_F(ShellTest, PartialLastRecordIsNoLibraryAndNothingIsAppendedUnaligned) {
  std::vector<unsigned char> oneAndABit(kLibraryRecordSize + 100, 'z');
  ASSERT_TRUE(WriteWholeFile(data.File("MIRNLIBN32"), oneAndABit));
  RunInstall(data.Path());
  auto list = ReadWholeFile(data.File("MIRNLIBN32"));
  ASSERT_EQ(list.size(), 4 * kLibraryRecordSize);
  EXPECT_EQ(RegDword("D1_LIBNUM"), 1u);
  EXPECT_STREQ(LibraryRecordFromBytes(list.data() + kLibraryRecordSize).Name, "ＹＡＶのライブラリ");
}

TEST_F(ShellTest, LaterRunsChangeNothingButUnsetCalendarColours) {
  RunInstall(data.Path());
  ProductKey->WriteDword("COLORSLTG", 7);
  ProductKey->WriteDword("CLDBAKCLR", 1);
  RunInstall(data.Path());
  EXPECT_EQ(ReadWholeFile(data.File("MIRNLIBN32")).size(), 3 * kLibraryRecordSize);
  EXPECT_EQ(RegDword("COLORSLTG"), 7u);
  EXPECT_EQ(RegDword("CLDBAKCLR"), 1u);
  // Pure black buttons count as unset: both calendar colours come back.
  for (const char* n : {"CLDBTNCLR", "CLDBTNCLG", "CLDBTNCLB"}) ProductKey->WriteDword(n, 0);
  RunInstall(data.Path());
  EXPECT_EQ(RegDword("CLDBAKCLR"), 231u);
  EXPECT_EQ(RegDword("CLDBTNCLG"), 255u);
}

}  // namespace
