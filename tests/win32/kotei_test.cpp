// The fixed timetable dialog run by its command: what it shows, its spins, the
// rows stored on OK, refusals, and the file written after OK only.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/fixed_data.h"
#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/shared_records.h"

namespace {

// Edits of each row: start hour, start minute, end hour, end minute; and the
// scroll bar of its start hour.
const int kEdits[7][4] = {{4163, 4152, 4145, 4138}, {4162, 4151, 4144, 4137}, {4161, 4150, 4143, 4136},
                          {4160, 4149, 4142, 4135}, {4159, 4148, 4141, 4134}, {4158, 4147, 4140, 4133},
                          {4157, 4146, 4139, 4132}};

// Dialog rows and record slots are numbered differently for the sleep: row 0 is kept in slots 7
// and 0, its evening and its morning part. The other rows used here keep their own number.
class KoteiTest : public MainWindowFixture {
 protected:
  std::string Row(HWND d, int row) {
    return ItemText(d, kEdits[row][0]) + ":" + ItemText(d, kEdits[row][1]) + "-" + ItemText(d, kEdits[row][2]) + ":" +
           ItemText(d, kEdits[row][3]);
  }
  void SetRow(HWND d, int row, const char* sh, const char* sm, const char* eh, const char* em) {
    const char* v[4] = {sh, sm, eh, em};
    for (int i = 0; i < 4; ++i) SetItemText(d, kEdits[row][i], v[i]);
  }
  // Goes through the bytes on disk and not the shared record, so a test can hold the two against
  // each other.
  FixedDataRecord FromFile() {
    FixedDataRecord r{};
    std::vector<unsigned char> bytes = ReadWholeFile(data.File("FixedData"));
    ParseFixedData(bytes.data(), bytes.size(), r);
    return r;
  }
};

// The script is queued before Command, because the command runs the modal dialog and comes back
// once a click in the script has closed it.
TEST_F(KoteiTest, ShowsTheTimetableAndStepsItsSpins) {
  Start();
  FixedDataRecord& r = *TheFixedDataRecord;
  // A sleep over midnight takes two slots: 2300 to 2359 in slot 7 and 0 to 700 in slot 0. Row 0
  // joins the start of the one with the end of the other.
  r.StartTime[7] = 2300, r.EndTime[7] = 2359, r.EndTime[0] = 700;
  r.StartTime[3] = 1200, r.EndTime[3] = 1300;
  std::strcpy(r.Title6, "ジム");
  driver.Then([&](HWND d) {
    char caption[64] = "";
    ::GetWindowTextA(d, caption, sizeof caption);
    EXPECT_STREQ(caption, "固定項目入力");
    EXPECT_EQ(Row(d, 0), "23:00-07:00");
    EXPECT_EQ(Row(d, 3), "12:00-13:00");
    EXPECT_EQ(Row(d, 1), "00:00-00:00");
    EXPECT_EQ(ItemText(d, IDC_KOTEI_TITLE6), "ジム");
    // Read-only stops typing, not text set by a program, which is how the refusal test gets an
    // hour of 25 into this field.
    EXPECT_TRUE(::GetWindowLongA(::GetDlgItem(d, 4163), GWL_STYLE) & ES_READONLY);
    // Hour and minute wrap separately, without a carry: 23:00 becomes 00:00, then the minute goes
    // from 00 to 59 and the hour stays 00.
    Scroll(d, 4190, SB_LINEUP);    // start hour of the sleep: 23 -> 00
    Scroll(d, 4189, SB_LINEDOWN);  // its minute: 00 -> 59
    Scroll(d, 4131, SB_LINEDOWN);  // end minute of breakfast: 00 -> 59
    // A thumb drag is neither line step; the two rows compared next show the three line steps and
    // nothing else.
    Scroll(d, 4186, SB_THUMBTRACK);
    EXPECT_EQ(Row(d, 0), "00:59-07:00");
    EXPECT_EQ(Row(d, 1), "00:00-00:59");
    Click(d, IDC_KOTEI_HELP);
    Click(d, IDC_KOTEI_CANCEL);
  });
  Command(CM_FIXEDSCHEDULE);
  EXPECT_EQ(r.StartTime[7], 2300) << "cancel stores nothing";
  EXPECT_FALSE(FileExists(data.File("FixedData"))) << "cancel writes no file";
  // The keyword is read through the recorded pointer after the dialog has gone, so the text passed
  // to help has to outlive it.
  ASSERT_EQ(seam.HelpCalls.size(), 1u);
  EXPECT_EQ(seam.HelpCalls[0].File, data.File("yavmor.hlp"));
  EXPECT_EQ(seam.HelpCalls[0].Command, static_cast<UINT>(HELP_KEY));
  EXPECT_STREQ(reinterpret_cast<const char*>(seam.HelpCalls[0].Data), "固定スケジュール入力");
}

TEST_F(KoteiTest, ADamagedFileShowsItsDamagedSlotsEmpty) {
  FirstRun();
  std::vector<unsigned char> bytes(352, 0);
  // The file is addressed as 4-byte integers: starts from integer 0, ends from integer 16. The end
  // of slot 1 is integer 17, at byte 68.
  auto put = [&](int index, int32_t value) { std::memcpy(&bytes[index * 4], &value, sizeof value); };
  // One bad half empties the whole row: the end 800 is a proper time, yet row 1 shows 00:00-00:00.
  put(1, 1147914654), put(16 + 1, 800);  // breakfast from no time of the day
  put(3, 1200), put(16 + 3, 1360);       // lunch to 13:60
  put(4, 1800), put(16 + 4, 1900);
  ASSERT_TRUE(WriteWholeFile(data.File("FixedData"), bytes));
  Start();
  driver.Then([&](HWND d) {
    EXPECT_EQ(Row(d, 1), "00:00-00:00");
    EXPECT_EQ(Row(d, 3), "00:00-00:00");
    // Damage is judged slot by slot, so the sound row after the two bad ones still shows.
    EXPECT_EQ(Row(d, 4), "18:00-19:00");
    Click(d, IDC_KOTEI_CANCEL);
  });
  Command(CM_FIXEDSCHEDULE);
}

TEST_F(KoteiTest, OkStoresEveryRowAndWritesTheFile) {
  Start();
  driver.Then([&](HWND d) {
    SetRow(d, 0, "23", "00", "07", "00");
    SetRow(d, 1, "07", "00", "08", "00");
    SetRow(d, 2, "07", "00", "08", "30");  // the same start as breakfast passes
    SetRow(d, 6, "19", "00", "20", "00");
    SetItemText(d, IDC_KOTEI_TITLE6, "英会話");
    Click(d, IDC_KOTEI_OK);
  });
  Command(CM_FIXEDSCHEDULE);
  EXPECT_TRUE(seam.Boxes.empty());
  FixedDataRecord file = FromFile();
  EXPECT_EQ(file.StartTime[7], 2300);
  EXPECT_EQ(file.EndTime[7], 2359);
  EXPECT_EQ(file.StartTime[0], 0);
  EXPECT_EQ(file.EndTime[0], 700);
  EXPECT_EQ(file.EndTime[2], 830);
  EXPECT_EQ(file.StartTime[6], 1900);
  EXPECT_STREQ(file.Title6, "英会話");
  // Compares whole records, including the bytes behind the end of the title, not just the fields
  // checked above.
  EXPECT_EQ(std::memcmp(&file, TheFixedDataRecord, sizeof file), 0) << "the record was read back";
}

TEST_F(KoteiTest, ARefusedRowKeepsTheDialogOpenAndTheRowsBeforeIt) {
  Start();
  driver.Then([&](HWND d) {
    SetRow(d, 0, "22", "00", "06", "00");
    SetRow(d, 1, "07", "00", "08", "00");
    // 730 lies inside breakfast's 700 to 800, while an equal start passes in the test above.
    SetRow(d, 2, "07", "30", "08", "30");  // meets breakfast
    Click(d, IDC_KOTEI_OK);
    EXPECT_TRUE(::IsWindowVisible(d));
    SetRow(d, 2, "09", "00", "08", "00");
    // Rows 0 and 1 are gone through again on this OK and do not clash with their own values stored
    // by the first one.
    Click(d, IDC_KOTEI_OK);
    // 25:00-08:00 also starts after its end; the message about an impossible time shows that the
    // range is checked before the order.
    SetRow(d, 2, "25", "00", "08", "00");
    Click(d, IDC_KOTEI_OK);
    Click(d, IDC_KOTEI_CANCEL);
  });
  Command(CM_FIXEDSCHEDULE);
  ASSERT_EQ(seam.Boxes.size(), 3u);
  EXPECT_EQ(seam.Boxes[0].Text, "設定条件に重複が発生しています");
  EXPECT_EQ(seam.Boxes[1].Text, "開始時間の方が、終了時間よりも後の設定になっています:2");
  EXPECT_EQ(seam.Boxes[2].Text, "ありえない時刻です（開始）:2");
  EXPECT_EQ(seam.Boxes[0].Caption, "警告");
  EXPECT_EQ(seam.Boxes[0].Type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  // Cancel keeps what the refused OKs stored before the failing row.
  EXPECT_EQ(TheFixedDataRecord->StartTime[7], 2200);
  EXPECT_EQ(TheFixedDataRecord->StartTime[1], 700);
  // Row 2 was refused at each of the three OKs, so its slot still has the 0 it began with.
  EXPECT_EQ(TheFixedDataRecord->StartTime[2], 0);
  EXPECT_FALSE(FileExists(data.File("FixedData")));
}

}  // namespace
