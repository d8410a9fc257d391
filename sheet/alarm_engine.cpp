// The main window's timers: the clock in the status bar, the 90-minute
// countdown, the day's roll-over, the item alarms with their pop-up and the
// periodic alarms, and the sounds they make. No sound holds up the window: the
// beeps come from a timer of their own and the files play inside MCI.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/alarm_tick.h"
#include "core/sjis.h"
#include "dialogs/calendar_pro.h"
#include "sheet/alarm_window.h"
#include "sheet/yavmor_window.h"
#include "shell/loaded_day.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "shell/side_files.h"
#include "shell/toolbar_base.h"
#include "winkit/application.h"
#include "winkit/frame_window.h"
#include "winkit/gauge.h"
#include "winkit/seam.h"
#include "winkit/status_bar.h"

LRESULT TYavmorWindow::EvTimer(WPARAM id, LPARAM) {
  DefaultProcessing();
  switch (id) {
    case kTimerDragScroll:
      PostMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
      break;
    case kTimerClock:
      ClockTick();
      break;
    case kTimerAlarm:
      AlarmTick();
      break;
    case kTimerBeep:
      BeepTick();
      break;
    default:
      break;
  }
  return 0;
}

void TYavmorWindow::ClockTick() {
  ReadClock();
  char text[256] = "";
  FormatClockText(TodayDate, text, sizeof text);
  if (TheSettings->ClockGadget) TheSettings->ClockGadget->SetText(text);
  if (NinetyTimerActive != 1) return;
  CountdownTick tick = RunCountdownTick(NinetyTimerEnd, CurrentTime);
  if (!tick.Ended) {
    if (TimerGauge) TimerGauge->SetValue(tick.GaugeMinutes);
    return;
  }
  SoundLevel(kTimerSoundLevel);
  if (TheSettings->FunctionBar) TheSettings->FunctionBar->CmStop();
}

void TYavmorWindow::AlarmTick() {
  AlarmTickTime at{TodayDate.tm_hour, TodayDate.tm_min, TodayDate.tm_wday};
  bool newDay = TickDate(TodayDate) != LastTickDate;
  if (newDay) {
    // Also after a missed tick (sleep, a long dialog): the date decides, not 00:00.
    LastTickDate = TickDate(TodayDate);
    RollOverDay();
  }
  AlarmTickResult fired;
  if (newDay) {
    // Today's table is reloaded by the date change; its alarms from the next tick.
    AlarmTable none{};
    fired = RunAlarmTick(none, TheFixedAlarmTable, at, AdvanceAlarmOn == 1, AdvanceMinutes);
  } else {
    fired = RunAlarmTick(TheAlarmTable, TheFixedAlarmTable, at, AdvanceAlarmOn == 1, AdvanceMinutes);
  }
  if (fired.Item >= 0) FireItemAlarm(fired.Item);
  if (fired.Periodic >= 0) SoundLevel(kTimerSoundLevel);
}

void TYavmorWindow::RollOverDay() {
  ClearPeriodicFired(TheFixedAlarmTable);
  CmToday();
  // A closed calendar still moves to today, so that the new day is loaded.
  if (Calendar && !Calendar->IsWindow()) Calendar->EvToday(0, 0);
}

void TYavmorWindow::FireItemAlarm(int slot) {
  CopyToField(AlarmText, sizeof AlarmText, TheAlarmTable.Title[slot], kItemTitleSize);
  if (!AlarmPopup)
    AlarmPopup = new AlarmWindow(this);
  else if (AlarmPopup->IsWindow())
    AlarmPopup->CloseWindow(IDCANCEL);
  if (TFrameWindow* frame = App ? App->GetMainWindow() : nullptr) {
    // Back from the tray or the task bar; a maximised frame stays maximised.
    HWND h = frame->GetHandle();
    if (h && (::IsIconic(h) || !::IsWindowVisible(h))) {
      if (::IsIconic(h)) ::ShowWindow(h, SW_RESTORE);
      ::ShowWindow(h, SW_SHOW);
    }
  }
  if (Calendar && Calendar->IsWindow() && !Calendar->IsWindowVisible()) Calendar->Show(SW_SHOW);
  if (TheSettings->ResidentState == 2) TheSettings->ResidentState = 1;
  if (AlarmPopup->Create()) AlarmPopup->ShowWindow(SW_SHOW);
  SoundLevel(SoundLevelOf(TheAlarmTable.Level[slot]));
}

void TYavmorWindow::SoundLevel(int soundLevel) {
  switch (SoundOfValue(ProductKey->ReadDword(SoundValueName(soundLevel)))) {
    case AlarmSound::Beeps:
      BeepAlarm();
      break;
    case AlarmSound::File:
      PlayAlarmSound(soundLevel);
      break;
    case AlarmSound::Silent:
      break;
  }
}

void TYavmorWindow::BeepAlarm() {
  if (PendingBeeps == 0 && !SetTimer(kTimerBeep, 1000)) {
    TraceLog->Write("TYavmorWindow::BeepAlarm:4:タイマ設定に失敗しました:1");
    return;
  }
  PendingBeeps += 5;
}

void TYavmorWindow::BeepTick() {
  if (PendingBeeps > 0) {
    Seam().MessageBeep(0xFFFFFFFF);
    --PendingBeeps;
  }
  if (PendingBeeps == 0) KillTimer(kTimerBeep);
}

void TYavmorWindow::StopBeeps() {
  PendingBeeps = 0;
  KillTimer(kTimerBeep);
}

void TYavmorWindow::PlayAlarmSound(int kind) {
  char* media = TheDayRecord->MediaFile;
  if (media[0]) {
    SendMediaCommand("stop", media);
    SendMediaCommand("close", media);
    std::memset(media, 0, kMediaFileSize);
  }
  if (kind < 1 || kind > 4) return;
  ProductKey->ReadString(SoundPathName(kind), media, kMediaFileSize);
  if (!media[0]) return;
  SendMediaCommand("open", media);
  SendMediaCommand("play", media);
}

MCIERROR TYavmorWindow::SendMediaCommand(const char* verb, const char* path) {
  // The path is quoted: a blank in it would end the device name.
  std::string command = std::string(verb) + " \"" + path + "\"";
  return Seam().MciSendString(command.c_str());
}
