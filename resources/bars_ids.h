// Ids of the sound settings, the jump to a time, the 90-minute timer and the
// About box.
#pragma once

// The sound settings, dialog 6051: per group "BEEP", "MIDI/WAVE", the file edit
// and "参照".
#define IDD_SOUND             6051
#define IDC_SOUND_LVL1_BEEP   6121
#define IDC_SOUND_LVL1_FILE   6122
#define IDC_SOUND_LVL1_PATH   6124
#define IDC_SOUND_LVL1_BROWSE 6116
#define IDC_SOUND_LVL2_BEEP   6120
#define IDC_SOUND_LVL2_FILE   6119
#define IDC_SOUND_LVL2_PATH   6123
#define IDC_SOUND_LVL2_BROWSE 6115
#define IDC_SOUND_LVL3_BEEP   6118
#define IDC_SOUND_LVL3_FILE   6117
#define IDC_SOUND_LVL3_PATH   6112
#define IDC_SOUND_LVL3_BROWSE 6114
#define IDC_SOUND_TIME_BEEP   6126
#define IDC_SOUND_TIME_FILE   6127
#define IDC_SOUND_TIME_PATH   6125
#define IDC_SOUND_TIME_BROWSE 6128
#define IDC_SOUND_OK          6113
#define IDC_SOUND_CANCEL      6111
#define IDC_SOUND_HELP        6110

// The jump to a time, dialog 5052.
#define IDD_DATEJUMP          5052
#define IDC_JUMP_OK           5220
#define IDC_JUMP_CANCEL       5219
#define IDC_JUMP_HOURSPIN     5222
#define IDC_JUMP_HOUR         5223
#define IDC_JUMP_MINUTE       5218
#define IDC_JUMP_MINUTESPIN   5221
#define IDC_JUMP_HELP         5217

// The 90-minute timer, dialog 6057.
#define IDD_TIMERYAV          6057
#define IDC_TIMER_SLIDER      6190
#define IDC_TIMER_HELP        9

// The About box, dialog 8008.
#define IDD_VERSION           8008
