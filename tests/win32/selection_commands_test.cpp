// The commands that take the text selected on one line: the address look-up opens
// the person the selection names, and refuses a selection over several lines or
// an empty one.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addressbook/personal.h"
#include "core/person_file.h"
#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/loaded_day.h"
#include "shell/shared_records.h"

namespace {

// A fixed stamp, so that the person file's header does not depend on the clock.
const StampTime kOld = {99, 12, 31, 23, 59, 58};

class SelectionCommandsTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    FirstRun();
    Start();
    // One item of the loaded day; its title line carries the name.
    std::memset(DaySchedules, 0, sizeof DaySchedules);
    std::memset(DayTodos, 0, sizeof DayTodos);
    TheDayRecord->TodoCount = 0;
    TheDayRecord->ScheduleCount = 1;
    DaySchedules[0].Start = 900;
    DaySchedules[0].End = 1000;
    DaySchedules[0].Level = 1;
    // The name stands between other words, so the look-up has to cut it out of the line by the
    // selected columns.
    std::strcpy(DaySchedules[0].Title, "打合せ　佐藤一郎様");
    // The slots were written directly, so the lines have to be built again before Find can see the
    // title.
    Window()->RegenerateLines();
    // Cleared so that a name left by an earlier test cannot pass for one this test looked up.
    std::memset(&PersonalXfer, 0, sizeof PersonalXfer);
  }
  // The columns of text on the first line that holds it.
  TextPosition Find(const std::string& text, bool end) {
    for (int32_t line = 0; line <= Window()->Lines().LastLine; ++line) {
      std::string s = Window()->Lines().Text(line);
      size_t at = s.find(text);
      // Columns are byte offsets, and the end lies just past the text: 佐藤一郎 takes eight Shift-JIS
      // bytes, so its end is its start plus 8.
      if (at != std::string::npos) return {static_cast<int32_t>(at + (end ? text.size() : 0)), line};
    }
    ADD_FAILURE() << "no line holds the text";
    return {0, 0};
  }
  // Sets the selection's fields directly, without mouse messages. The anchor may lie after the
  // end, as when dragging to the left.
  void Select(TextPosition anchor, TextPosition end) {
    Window()->Selection.SelAnchorPos = anchor;
    Window()->Selection.SelEndPos = end;
    Window()->Selection.SelectionShown = 1;
    Window()->Selection.SelectionPhase = 3;
  }
  // Writes a person file named after the person. The reading goes into the second text, which the
  // look-up test reads back from the dialog's second field.
  void Person(const std::string& name, const std::string& reading) {
    std::string dir = data.File("人名ライブラリ");
    ::CreateDirectoryA(dir.c_str(), nullptr);
    PersonValues v{};
    std::strcpy(v.Text[0], name.c_str());
    std::strcpy(v.Text[1], reading.c_str());
    ASSERT_TRUE(WriteWholeFile(dir + "\\" + name + ".mrd",
                               EncodePersonFile(NewPersonHeader(name.c_str(), kOld), MakePersonLines(v))));
  }
};

TEST_F(SelectionCommandsTest, LookUpOpensThePersonNamedByTheSelectionDraggedEitherWay) {
  Person("佐藤一郎", "さとういちろう");
  const TextPosition from = Find("佐藤一郎", false), to = Find("佐藤一郎", true);
  for (bool leftward : {false, true}) {
    if (leftward)
      Select(to, from);
    else
      Select(from, to);
    EXPECT_FALSE(Greyed(CM_LOOKUPADDRESS));
    std::string reading;
    // Queued before the command, which does not return while the person dialog is open. Cancelling
    // lets the second pass start from the sheet again.
    driver.Then([&](HWND d) {
      reading = ItemText(d, IDC_PERSON_FIRST + 1);
      Click(d, IDCANCEL);
    });
    Command(CM_LOOKUPADDRESS);
    // Zero pending scripts proves that the dialog really opened in this pass.
    EXPECT_EQ(driver.Pending(), 0u) << (leftward ? "leftward" : "rightward");
    EXPECT_EQ(reading, "さとういちろう") << (leftward ? "leftward" : "rightward");
  }
  EXPECT_TRUE(seam.Boxes.empty());
}

TEST_F(SelectionCommandsTest, LookUpOfANameWithoutAFileSaysSo) {
  // No person file is written in this test, so even a well-formed selection finds nobody.
  Select(Find("佐藤", false), Find("佐藤", true));
  Command(CM_LOOKUPADDRESS);
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "該当の人名が見つかりません");
}

TEST_F(SelectionCommandsTest, LookUpRefusesSeveralLinesAndAnEmptySelectionAndIsGreyedWithoutOne) {
  TextPosition name = Find("佐藤", false);
  // The first case ends at column 2 of the next line. The second has equal ends: it is marked as
  // shown but covers no text, which differs from having no selection at all.
  const struct {
    TextPosition Anchor, End;
    const char* Box;
  } cases[] = {
      {name, {2, name.Line + 1}, "複数行の人名検索はできません"},
      {name, name, "選択領域がありません"},
  };
  for (const auto& c : cases) {
    seam.Boxes.clear();
    Select(c.Anchor, c.End);
    // This script should stay unused. It closes a dialog opened by mistake, so that the test fails
    // at the pending count instead of hanging.
    driver.Then([](HWND d) { Click(d, IDCANCEL); });
    Command(CM_LOOKUPADDRESS);
    ASSERT_EQ(seam.Boxes.size(), 1u) << c.Box;
    EXPECT_EQ(seam.Boxes[0].Text, c.Box);
    EXPECT_EQ(seam.Boxes[0].Caption, "警告");
    EXPECT_EQ(driver.Pending(), 1u) << "no dialog opened";
    // Removes the unused script, which would otherwise add to the next case's pending count.
    driver.Drop();
    // A first byte of 0 means an empty name: a refused command must not have filled the record.
    EXPECT_EQ(PersonalXfer.Text[0][0], 0) << "the name is left alone";
  }
  // Without a selection the item is greyed, and the command arriving from a key
  // does nothing.
  Window()->Selection = SheetSelection{};
  seam.Boxes.clear();
  EXPECT_TRUE(Greyed(CM_LOOKUPADDRESS));
  Command(CM_LOOKUPADDRESS);
  EXPECT_TRUE(seam.Boxes.empty());
}

}  // namespace
