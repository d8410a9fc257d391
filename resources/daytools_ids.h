// Ids of the day tool dialogs: fixed timetable, periodic alarms, holidays, key
// search and the month TO-DO list.
#pragma once

// The fixed timetable, dialog 4052.
#define IDD_KOTEI             4052
#define IDC_KOTEI_OK          4154
#define IDC_KOTEI_CANCEL      4153
#define IDC_KOTEI_HELP        4130
#define IDC_KOTEI_TITLE5      4155
#define IDC_KOTEI_TITLE6      4156
// The scroll bars of the 28 spins: 4131 and 4164 to 4190.
#define IDC_KOTEI_SPIN_ODD    4131
#define IDC_KOTEI_SPIN_FIRST  4164
#define IDC_KOTEI_SPIN_LAST   4190

// The periodic alarms, dialog 3100: row k (1-5) has check box 3100+k, hour
// 3105+k, minute 3110+k, day name 3115+k, comment 3120+k, day spin 3125+k.
#define IDD_PERIODICALARM     3100
#define IDC_PA_CHECK          3100
#define IDC_PA_HOUR           3105
#define IDC_PA_MINUTE         3110
#define IDC_PA_DAY            3115
#define IDC_PA_COMMENT        3120
#define IDC_PA_DAYSPIN        3125
#define IDC_PA_HELP           9

// The holiday table, dialog 6050.
#define IDD_CELEBRATE         6050
#define IDC_CEL_MONTH         6109
#define IDC_CEL_MONTHSPIN     6108
#define IDC_CEL_DAY           6107
#define IDC_CEL_DAYSPIN       6106
#define IDC_CEL_NAME          6105
#define IDC_CEL_LIST          6104
#define IDC_CEL_REGIST        6103
#define IDC_CEL_CLOSE         6102
#define IDC_CEL_HELP          6101
#define IDC_CEL_DELETE        6100

// The key search, dialog 2100.
#define IDD_KEYSEARCH         2100
#define IDC_KS_HIDDEN         2101
#define IDC_KS_RESULTS        2102
#define IDC_KS_KEY            2103
#define IDC_KS_SEARCH         2104
#define IDC_KS_BUILD          2105
#define IDC_KS_HELP           9

// The month TO-DO list, dialog 4054.
#define IDD_TODOLIST          4054
#define IDC_TL_LIST           4230
#define IDC_TL_CUT            4231
#define IDC_TL_HELP           4233
#define IDC_TL_UNDONE         4234
#define IDC_TL_DAY            4235
#define IDC_TL_MONTH          4236
#define IDC_TL_YEAR           4237
