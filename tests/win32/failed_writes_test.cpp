// Every write that fails is told with what was not saved and where; a dialog whose
// OK stores its table stays open when the table was not stored.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/shared_records.h"

namespace {

// The refused write is set up through the seam, and the tests compare the recorded message box
// with the exact text and full path of the file.
class FailedWritesTest : public MainWindowFixture {
 protected:
  // Runs the dialog of command; the script presses OK, which must not close it.
  void OkStaysOpen(UINT command, int ok, const std::string& file, const std::string& what) {
    Start();
    // Set after Start, so that the writes of start-up itself are not refused.
    seam.RefusedTargets = {"\\" + file};
    driver.Then([&](HWND d) {
      Click(d, ok);
      EXPECT_TRUE(::IsWindowVisible(d)) << "a table that was not stored keeps its dialog open";
      ASSERT_EQ(seam.Boxes.size(), 1u);
      EXPECT_EQ(seam.Boxes[0].Text, what + "を保存できませんでした。\n" + data.File(file));
      EXPECT_EQ(seam.Boxes[0].Caption, "警告");
      // The dialog is still open after the failed OK, so the step has to cancel it for the command
      // to return.
      Click(d, IDCANCEL);
    });
    Command(command);
    // The refused write must not leave a new file under the table's name.
    EXPECT_FALSE(FileExists(data.File(file)));
  }
};

TEST_F(FailedWritesTest, FixedTimetableOkStaysOpen) { OkStaysOpen(CM_FIXEDSCHEDULE, IDC_KOTEI_OK, "FixedData", "固定項目ファイル"); }

TEST_F(FailedWritesTest, PeriodicAlarmsOkStaysOpen) {
  OkStaysOpen(CM_PERIODICALARMS, IDOK, "FixedAlarm", "定期アラームファイル");
}

TEST_F(FailedWritesTest, HolidaysNotWrittenAtTheEndAreTold) {
  Start();
  TheDayRecord->Holidays[0].Key = 101;
  std::strcpy(TheDayRecord->Holidays[0].Name, "元日");
  seam.RefusedTargets = {"\\祝日ﾌｧｲﾙ"};
  // The holidays are written while the program ends, so the box can be checked only after this
  // call.
  Stop();
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "祝日ファイルを保存できませんでした。\n" + data.File("祝日ﾌｧｲﾙ"));
}

TEST_F(FailedWritesTest, KeyListNotWrittenIsTold) {
  Start();
  seam.RefusedTargets = {"\\schekey"};
  driver.Then([&](HWND d) {
    Click(d, IDC_KS_BUILD);
    ASSERT_EQ(seam.Boxes.size(), 1u);
    // This file lies in the library directory, not in the data directory like the others, and the
    // message must name that path.
    EXPECT_EQ(seam.Boxes[0].Text, "キー一覧ファイルを保存できませんでした。\n" + Library() + "\\schekey");
    Click(d, IDCANCEL);
  });
  Command(CM_KEYSEARCH);
}

TEST_F(FailedWritesTest, ScreenFontNotWrittenIsTold) {
  Start();
  seam.RefusedTargets = {"\\logftyav"};
  // The seam answers the font choice itself, so no dialog step is queued. A negative lfHeight asks
  // for a character height, here 16.
  seam.AnswerFont = true;
  seam.FontAnswer.lfHeight = -16;
  seam.FontAnswer.lfCharSet = SHIFTJIS_CHARSET;
  Command(CM_SCREENFONT);
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "フォントファイルを保存できませんでした。\n" + data.File("logftyav"));
  EXPECT_FALSE(FileExists(data.File("logftyav")));
}

}  // namespace
