// The main window's timers in-process, with the clock and the sounds through the
// seam: the clock text, item alarms with their pop-up and sound, the day's
// roll-over, the 90-minute countdown and the bars it runs on.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "alarm_days.h"
#include "core/toolbar_kinds.h"
#include "dialogs/calendar_pro.h"
#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "sheet/alarm_window.h"
#include "sheet/yavmor_window.h"
#include "shell/loaded_day.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "shell/side_files.h"
#include "shell/toolbar_base.h"
#include "shell/yavmor_app.h"
#include "test_env.h"
#include "test_seam.h"
#include "winkit/control_bar.h"
#include "winkit/frame_window.h"
#include "winkit/gauge.h"
#include "winkit/text_gadget.h"

namespace {

std::vector<std::string> Beeps(int n = 5) { return std::vector<std::string>(static_cast<size_t>(n), "beep"); }

class AlarmTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    seam.FixedNow = LocalTime(2027, 3, 1, 8, 0, 0);
    // A first start makes the data directory and the library.
    Start();
    Stop();
    seam.Sounds.clear();
  }
  std::string DayPath(const char* stem) { return data.File("ＹＡＶのライブラリ") + "\\" + stem + ".mrd"; }
  void SetDword(const char* name, DWORD value) { ProductKey->WriteDword(name, value); }
  int BeepsHeard() const { return static_cast<int>(std::count(seam.Sounds.begin(), seam.Sounds.end(), "beep")); }
  // Ticks the beep timer until no beep is left (a real tick may have come first).
  void RingOut() {
    for (int ticks = 0; Window()->BeepsLeft() > 0 && ticks < 100; ++ticks)
      Window()->SendMessage(WM_TIMER, TYavmorWindow::kTimerBeep, 0);
  }
};

TEST_F(AlarmTest, ClockTextInTheStatusBar) {
  Start();
  TickAt(LocalTime(2027, 3, 1, 9, 5, 0));
  ASSERT_NE(TheSettings->ClockGadget, nullptr);
  // 1 March 2027 is a Monday; one-digit numbers are padded with a blank.
  EXPECT_EQ(TheSettings->ClockGadget->GetText(), " 3月 1日  9時 5分 月曜日");
  TickAt(LocalTime(2027, 12, 24, 23, 59, 0));
  EXPECT_EQ(TheSettings->ClockGadget->GetText(), "12月24日 23時59分 金曜日");
}

TEST_F(AlarmTest, ItemAlarmShowsThePopupAndPlaysTheSoundOfItsLevel) {
  ASSERT_TRUE(WriteWholeFile(DayPath("YAV20270301"), DayWith("YAV20270301", {{905, 1, 2, "会議"}, {905, 1, 1, "電話"}})));
  Start();
  SetDword("F2_LVL2R", 1);
  ProductKey->WriteString("F2_LVL2PATH", "C:\\音 楽\\a b.mid");
  ASSERT_EQ(TheAlarmTable.Count, 2);

  TickAt(LocalTime(2027, 3, 1, 9, 4, 40));
  EXPECT_EQ(Window()->GetAlarmPopup(), nullptr) << "not yet";
  TickAt(LocalTime(2027, 3, 1, 9, 5, 5));
  AlarmWindow* popup = Window()->GetAlarmPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsWindowVisible());
  char text[256] = "";
  ::GetWindowTextA(popup->GetHandle(), text, sizeof text);
  EXPECT_STREQ(text, "アラーム");
  ::GetDlgItemTextA(popup->GetHandle(), IDC_ALARMTEXT, text, sizeof text);
  EXPECT_STREQ(text, "会議");
  EXPECT_EQ(seam.Sounds, (std::vector<std::string>{"open \"C:\\音 楽\\a b.mid\"", "play \"C:\\音 楽\\a b.mid\""}));
  EXPECT_STREQ(TheDayRecord->MediaFile, "C:\\音 楽\\a b.mid");

  // The second item of the same minute rings at the next tick, with beeps (level
  // 1 has no setting): one at each tick of the beep timer, none inside the alarm
  // tick, so the pop-up paints at once.
  seam.Sounds.clear();
  TickAt(LocalTime(2027, 3, 1, 9, 5, 35));
  ::GetDlgItemTextA(popup->GetHandle(), IDC_ALARMTEXT, text, sizeof text);
  EXPECT_STREQ(text, "電話");
  EXPECT_LT(BeepsHeard(), 5) << "the beeps follow the tick";
  EXPECT_EQ(BeepsHeard() + Window()->BeepsLeft(), 5);
  RingOut();
  EXPECT_EQ(seam.Sounds, Beeps());
  Window()->SendMessage(WM_TIMER, TYavmorWindow::kTimerBeep, 0);
  EXPECT_EQ(seam.Sounds, Beeps()) << "the timer is done after the fifth";

  // OK stops the sound and closes the pop-up; the object stays for the next one.
  seam.Sounds.clear();
  ::SendMessageA(popup->GetHandle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(popup->GetHandle(), IDOK)));
  Pump();
  EXPECT_FALSE(popup->IsWindow());
  EXPECT_EQ(Window()->GetAlarmPopup(), popup);
  EXPECT_EQ(seam.Sounds, (std::vector<std::string>{"stop \"C:\\音 楽\\a b.mid\"", "close \"C:\\音 楽\\a b.mid\""}));
  EXPECT_STREQ(TheDayRecord->MediaFile, "");
}

// An item alarm and a periodic alarm of the same minute: ten beeps, a second
// apart, after the pop-up has painted; its OK stops the rest.
TEST_F(AlarmTest, BeepsFollowThePopupAndItsOkStopsThem) {
  ASSERT_TRUE(WriteWholeFile(DayPath("YAV20270301"), DayWith("YAV20270301", {{905, 1, 1, "会議"}})));
  Start();
  FixedAlarmEntry& e = TheFixedAlarmTable.Entries[0];
  e.SetOn(true);
  e.SetHour(9);
  e.SetMinute(5);
  TickAt(LocalTime(2027, 3, 1, 9, 5, 5));
  AlarmWindow* popup = Window()->GetAlarmPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsWindowVisible());
  RECT pending;
  EXPECT_FALSE(::GetUpdateRect(popup->GetHandle(), &pending, FALSE)) << "painted";
  EXPECT_LT(BeepsHeard(), 10);
  EXPECT_EQ(BeepsHeard() + Window()->BeepsLeft(), 10) << "the periodic alarm's after the item's";
  const int heard = BeepsHeard();
  Window()->SendMessage(WM_TIMER, TYavmorWindow::kTimerBeep, 0);
  EXPECT_EQ(BeepsHeard(), heard + 1);

  Click(popup->GetHandle(), IDOK);
  Pump();
  EXPECT_FALSE(popup->IsWindow());
  EXPECT_EQ(Window()->BeepsLeft(), 0);
  Window()->SendMessage(WM_TIMER, TYavmorWindow::kTimerBeep, 0);
  EXPECT_EQ(BeepsHeard(), heard + 1) << "stopped";
}

TEST_F(AlarmTest, AnAlarmBringsTheProgramBackFromTheTray) {
  ASSERT_TRUE(WriteWholeFile(DayPath("YAV20270301"), DayWith("YAV20270301", {{1000, 1, 3, "出発"}})));
  Start();
  SetDword("F2_LVL3R", 2);  // silent
  TheSettings->ResidentState = 2;
  HWND frame = app->GetMainWindow()->GetHandle();
  ::ShowWindow(frame, SW_HIDE);
  TickAt(LocalTime(2027, 3, 1, 10, 0, 0));
  EXPECT_TRUE(::IsWindowVisible(frame));
  EXPECT_EQ(TheSettings->ResidentState, 1);
  EXPECT_TRUE(seam.Sounds.empty());
  ASSERT_NE(Window()->GetAlarmPopup(), nullptr);
  EXPECT_TRUE(Window()->GetAlarmPopup()->IsWindowVisible());
}

TEST_F(AlarmTest, PeriodicAlarmSoundsWithoutPopup) {
  Start();
  FixedAlarmEntry& e = TheFixedAlarmTable.Entries[1];
  e.SetOn(true);
  e.SetHour(7);
  e.SetMinute(30);
  e.SetDayCode(-1);  // Mondays
  SetDword("F2_LVLTR", 1);
  ProductKey->WriteString("F2_LVLTPATH", "C:\\chime.wav");
  TickAt(LocalTime(2027, 3, 1, 7, 30, 10));
  EXPECT_EQ(seam.Sounds, (std::vector<std::string>{"open \"C:\\chime.wav\"", "play \"C:\\chime.wav\""}));
  EXPECT_EQ(Window()->GetAlarmPopup(), nullptr);
  seam.Sounds.clear();
  TickAt(LocalTime(2027, 3, 1, 7, 30, 40));
  EXPECT_TRUE(seam.Sounds.empty()) << "once a day";
}

// The periodic alarms dialog stores the fired flags as they stand; the next start
// keeps them, so a restart within the minute, or on a later day, does not ring
// again before the midnight clearing.
TEST_F(AlarmTest, APeriodicAlarmThatWentOffStaysSilentAfterARestartUntilMidnight) {
  seam.FixedNow = LocalTime(2027, 3, 1, 7, 29, 0);
  Start();
  FixedAlarmEntry& e = TheFixedAlarmTable.Entries[2];
  e.SetOn(true);
  e.SetHour(7);
  e.SetMinute(30);
  SetDword("F2_LVLTR", 1);
  ProductKey->WriteString("F2_LVLTPATH", "C:\\chime.wav");
  const std::vector<std::string> chime{"open \"C:\\chime.wav\"", "play \"C:\\chime.wav\""};
  TickAt(LocalTime(2027, 3, 1, 7, 30, 5));
  ASSERT_EQ(seam.Sounds, chime);
  driver.Then([](HWND d) { Click(d, IDOK); });
  Command(CM_PERIODICALARMS);
  auto restartAt = [&](time_t when) {
    Stop();
    seam.FixedNow = when;
    Start();
    seam.Sounds.clear();
  };

  restartAt(LocalTime(2027, 3, 1, 7, 30, 20));
  TickAt(LocalTime(2027, 3, 1, 7, 30, 35));
  EXPECT_TRUE(seam.Sounds.empty()) << "the same minute after a restart";

  restartAt(LocalTime(2027, 3, 2, 7, 0, 0));
  TickAt(LocalTime(2027, 3, 2, 7, 30, 5));
  EXPECT_TRUE(seam.Sounds.empty()) << "a later day, before any midnight";
  TickAt(LocalTime(2027, 3, 3, 0, 0, 5));
  TickAt(LocalTime(2027, 3, 3, 7, 30, 5));
  EXPECT_EQ(seam.Sounds, chime) << "the midnight clearing lets it ring again";
}

TEST_F(AlarmTest, MidnightRollsOverOnceAlsoWithTheCalendarClosedOrATickMissed) {
  ASSERT_TRUE(WriteWholeFile(DayPath("YAV20270302"), DayWith("YAV20270302", {{30, 1, 1, "夜勤"}})));
  struct Case {
    const char* name;
    bool closeCalendar;
    time_t firstTick;
  } cases[] = {
      {"at midnight", false, LocalTime(2027, 3, 2, 0, 0, 5)},
      {"calendar closed", true, LocalTime(2027, 3, 2, 0, 0, 5)},
      {"a missed midnight", false, LocalTime(2027, 3, 2, 7, 10, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seam.FixedNow = LocalTime(2027, 3, 1, 23, 59, 40);
    Start();
    TickAt(seam.FixedNow);
    EXPECT_EQ(std::string(CurrentDayPath), DayPath("YAV20270301"));
    if (c.closeCalendar) {
      Window()->GetCalendar()->CloseWindow(IDCANCEL);
      Pump();
      ASSERT_FALSE(Window()->GetCalendar()->IsWindow());
    }
    TheFixedAlarmTable.Entries[0].SetFired(true);
    TickAt(c.firstTick);
    EXPECT_EQ(std::string(CurrentDayPath), DayPath("YAV20270302"));
    EXPECT_EQ(SelectedDate.tm_mday, 2);
    ASSERT_EQ(TheAlarmTable.Count, 1);
    EXPECT_EQ(TheAlarmTable.Time[0], 30);
    EXPECT_FALSE(TheFixedAlarmTable.Entries[0].Fired());
    // The next tick of the same day does not roll over again.
    TheFixedAlarmTable.Entries[0].SetFired(true);
    TheAlarmTable.Fired[0] = 1;
    TickAt(c.firstTick + 30);
    EXPECT_TRUE(TheFixedAlarmTable.Entries[0].Fired());
    EXPECT_EQ(TheAlarmTable.Fired[0], 1);
    Stop();
  }
}

TEST_F(AlarmTest, CountdownRunsOnTheGaugeAndEndsWithItsSound) {
  Preset([&] { SetDword("F7_SLD", 45); });
  time_t start = LocalTime(2027, 3, 1, 10, 0, 0);
  seam.FixedNow = start;
  Start();
  ASSERT_NE(TimerGauge, nullptr);
  EXPECT_EQ(TimerGauge->GetText(), "45分");
  ToolbarBase* bar = TheSettings->FunctionBar;
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->GadgetWithId(IDB_NINETYSTART)->GetEnabled());
  EXPECT_FALSE(bar->GadgetWithId(IDB_NINETYSTOP)->GetEnabled());

  bar->SendMessage(WM_COMMAND, IDB_NINETYSTART, 0);
  EXPECT_EQ(NinetyTimerActive, 1);
  EXPECT_EQ(NinetyTimerEnd, static_cast<int32_t>(start) + 45 * 60);
  EXPECT_FALSE(bar->GadgetWithId(IDB_NINETYSTART)->GetEnabled());
  EXPECT_TRUE(bar->GadgetWithId(IDB_NINETYSTOP)->GetEnabled());
  TimerGauge->SetValue(0);
  TickAt(start + 5);
  EXPECT_EQ(TimerGauge->GetText(), "45分");
  TickAt(start + 30 * 60 + 1);
  EXPECT_EQ(TimerGauge->GetValue(), 15);
  EXPECT_TRUE(seam.Sounds.empty());
  TickAt(start + 45 * 60);
  EXPECT_EQ(NinetyTimerActive, 1) << "ends after its end";
  TickAt(start + 45 * 60 + 5);
  EXPECT_EQ(NinetyTimerActive, 0);
  RingOut();
  EXPECT_EQ(seam.Sounds, Beeps());
  EXPECT_EQ(TimerGauge->GetValue(), 45);
  EXPECT_TRUE(bar->GadgetWithId(IDB_NINETYSTART)->GetEnabled());
  EXPECT_FALSE(bar->GadgetWithId(IDB_NINETYSTOP)->GetEnabled());
}

TEST_F(AlarmTest, BarsFromTheSettings) {
  Start();
  // The gauge starts at 90 and stores it when F7_SLD was missing.
  EXPECT_EQ(TimerGauge->GetValue(), 90);
  EXPECT_EQ(RegDword("F7_SLD"), 90u);
  // The tool bar of the first run: a button per button slot, the date text, the
  // separators; the unwritten slots come out empty.
  TDockableControlBar* tools = TheSettings->ToolBar;
  ASSERT_NE(tools, nullptr);
  ASSERT_TRUE(tools->IsWindowVisible());
  std::vector<int> expected;
  for (int n = 0; n < kToolbarSlots; ++n) {
    SlotKind k = SlotKindOf(TheSettings->ToolbarKinds[n]);
    if (k.Gadget == SlotGadget::Button) expected.push_back(k.Command);
    if (k.Gadget == SlotGadget::DateText) expected.push_back(IDG_DATE);
  }
  std::vector<int> ids;
  for (auto& g : tools->Gadgets())
    if (g->GetId() != 0) ids.push_back(g->GetId());
  EXPECT_EQ(ids, expected);
  EXPECT_GT(ids.size(), 15u);
  for (int n = 26; n < kToolbarSlots; ++n) {
    EXPECT_EQ(TheSettings->ToolbarKinds[n], kEmptyKind);
    EXPECT_EQ(TheSettings->ToolbarCommands[n], kEmptyCommand);
  }
  ASSERT_NE(TheSettings->DateGadget, nullptr);
  EXPECT_EQ(tools->GadgetWithId(IDG_DATE), TheSettings->DateGadget);
  EXPECT_EQ(TheSettings->DateGadget->GetText(), "27年 3月 1日 月曜日");

  // Idle work lets the enablers decide: today has a handler, the blank key none.
  app->GetMainWindow()->IdleAction();
  EXPECT_TRUE(tools->GadgetWithId(CM_TODAY)->GetEnabled());
  ToolbarBase* keys = TheSettings->FunctionBar;
  int blanks = 0;
  for (auto& g : keys->Gadgets()) {
    if (g->GetId() != 10003) continue;
    ++blanks;
    EXPECT_FALSE(g->GetEnabled());
  }
  EXPECT_EQ(blanks, 12);
  RECT frame, tool, fn;
  ::GetClientRect(app->GetMainWindow()->GetHandle(), &frame);
  ::GetWindowRect(tools->GetHandle(), &tool);
  ::GetWindowRect(keys->GetHandle(), &fn);
  EXPECT_LT(tool.bottom, fn.top) << "tool bar on top, function bar below";
}

TEST_F(AlarmTest, FunctionKeysShowTheirCommands) {
  Preset([&] {
    SetDword("F4_B1", CM_PREVDAY);
    SetDword("F4_B12", CM_NEXTDAY);
  });
  Start();
  ToolbarBase* keys = TheSettings->FunctionBar;
  std::vector<int> ids;
  for (auto& g : keys->Gadgets())
    if (dynamic_cast<TButtonGadget*>(g.get())) ids.push_back(g->GetId());
  ASSERT_EQ(ids.size(), 14u);
  EXPECT_EQ(ids[0], CM_PREVDAY);
  EXPECT_EQ(ids[1], 10003);
  EXPECT_EQ(ids[11], CM_NEXTDAY);
  EXPECT_EQ(ids[12], IDB_NINETYSTART);
  EXPECT_EQ(ids[13], IDB_NINETYSTOP);
}

TEST_F(AlarmTest, CdCommandsAndTheStopOfEveryMedium) {
  Start();
  using L = std::vector<std::string>;
  auto run = [&](UINT command) {
    seam.Sounds.clear();
    Window()->SendMessage(WM_COMMAND, command, 0);
    return seam.Sounds;
  };
  EXPECT_EQ(run(CM_CDNEXTTRACK), L{}) << "stopped: only the track moves";
  EXPECT_EQ(run(CM_CDPAUSE), L{}) << "a stopped disc does not pause";
  EXPECT_EQ(run(CM_CDPLAY),
            (L{"close cdaudio", "open cdaudio", "set cdaudio time format tmsf", "play cdaudio from 2 to 3"}));
  EXPECT_EQ(run(CM_CDPREVTRACK), (L{"stop cdaudio", "play cdaudio from 1 to 2"}));
  EXPECT_EQ(run(CM_CDPREVTRACK), (L{"stop cdaudio", "play cdaudio from 1 to 2"})) << "no track before the first";
  EXPECT_EQ(run(CM_CDPAUSE), L{"pause cdaudio"});
  EXPECT_EQ(run(CM_CDPLAY), L{"play cdaudio"});
  EXPECT_EQ(run(CM_CDPAUSE), L{"pause cdaudio"});
  EXPECT_EQ(run(CM_STOPMEDIA), L{}) << "a paused disc stays";
  EXPECT_EQ(run(CM_CDPLAY), L{"play cdaudio"});
  // An alarm's file goes first, whatever its extension; the disc plays on.
  std::strcpy(TheDayRecord->MediaFile, "C:\\snd\\bell.mid");
  EXPECT_EQ(run(CM_STOPMEDIA), (L{"stop \"C:\\snd\\bell.mid\"", "close \"C:\\snd\\bell.mid\""}));
  EXPECT_STREQ(TheDayRecord->MediaFile, "");
  EXPECT_EQ(run(CM_STOPMEDIA), (L{"stop cdaudio", "close cdaudio"}));
  EXPECT_EQ(run(CM_STOPMEDIA), L{});
  EXPECT_EQ(run(CM_CDPLAY),
            (L{"close cdaudio", "open cdaudio", "set cdaudio time format tmsf", "play cdaudio from 1 to 2"}))
      << "stop went back to the first track";
  // The last track of a disc has no next track to stop at.
  seam.MciErrors["play cdaudio from 2 to 3"] = MCIERR_OUTOFRANGE;
  EXPECT_EQ(run(CM_CDNEXTTRACK), (L{"stop cdaudio", "play cdaudio from 2 to 3", "play cdaudio from 2"}));
}

}  // namespace
