// The CD player of the menu and the tool bar, and the stop of the alarm's sound.
#include <cstdio>
#include <cstring>

#include "sheet/yavmor_window.h"
#include "shell/shared_records.h"
#include "winkit/seam.h"

void TYavmorWindow::PlayCdTrack() {
  char command[64];
  std::snprintf(command, sizeof command, "play cdaudio from %d to %d", CdTrack + 1, CdTrack + 2);
  // The last track has no next one to stop at: it plays to the end of the disc.
  if (Seam().MciSendString(command) == MCIERR_OUTOFRANGE) {
    std::snprintf(command, sizeof command, "play cdaudio from %d", CdTrack + 1);
    Seam().MciSendString(command);
  }
}

void TYavmorWindow::CmCdPrevTrack() {
  if (CdTrack > 0) --CdTrack;
  if (CdState == 0) return;
  Seam().MciSendString("stop cdaudio");
  PlayCdTrack();
}

void TYavmorWindow::CmCdNextTrack() {
  ++CdTrack;
  if (CdState == 0) return;
  Seam().MciSendString("stop cdaudio");
  PlayCdTrack();
}

void TYavmorWindow::CmCdPause() {
  // Only a playing disc can pause; a pause of a stopped one would make the next
  // play resume a disc that was never opened.
  if (CdState != 1) return;
  CdState = 2;
  Seam().MciSendString("pause cdaudio");
}

void TYavmorWindow::CmCdPlay() {
  if (CdState == 2) {
    Seam().MciSendString("play cdaudio");
  } else {
    Seam().MciSendString("close cdaudio");
    Seam().MciSendString("open cdaudio");
    Seam().MciSendString("set cdaudio time format tmsf");
    PlayCdTrack();
  }
  CdState = 1;
}

void TYavmorWindow::CmStopMedia() {
  // The alarm's beeps stop with everything else.
  StopBeeps();
  char* media = TheDayRecord->MediaFile;
  if (media[0]) {
    // Whatever the alarm opened, by whatever name, is stopped and closed.
    SendMediaCommand("stop", media);
    SendMediaCommand("close", media);
    std::memset(media, 0, kMediaFileSize);
    return;
  }
  if (CdState != 1) return;
  Seam().MciSendString("stop cdaudio");
  Seam().MciSendString("close cdaudio");
  CdState = 0;
  CdTrack = 0;
}
