// Resource and command ids of yavmor, shared by the resource script and the code.
// Plain defines with no Windows header: core/ names its command ids from here too.
#pragma once

#define IDI_YAVMOR            1001
#define IDM_YAVMOR            10001
#define IDA_YAVMOR            100
#define IDB_BANDITEM          8000  // pattern of the schedule items' bars
#define IDB_BANDFIXED         8001  // pattern of the fixed timetable's bars

// Commands of the menu, bars and popup menus.
#define CM_IMPORTADDRESSES    1101
#define CM_ADDRESSBOOK        1102
#define CM_HELPCONTENTS       1103
#define CM_HOMEPAGE           1110
#define CM_SHOWCALENDAR       1501
#define CM_LOOKUPADDRESS      2000
#define CM_DETAILTOHTML       2001
#define CM_SUMMARYTOHTML      2002
#define CM_TODOTABLETOHTML    2003
#define CM_KEYSEARCH          2005
#define CM_ABOUT              2009
#define CM_MONTHSCHEDULE      3001
#define CM_PERIODICALARMS     3002
#define CM_MONTHTODOLIST      3003
#define CM_TODOTABLE          4000
#define CM_TODOLIST           4001
#define CM_TODOINPUT          4002
#define CM_FIXEDSCHEDULE      4003
#define CM_LIBRARYLIST        4004
#define CM_TIMETABLEINPUT     4005
#define CM_JUMPTOTIME         5001
#define CM_TODAY              5002
#define CM_NEXTDAY            5003
#define CM_PREVDAY            5004
#define CM_CUSTOMIZE          5005
#define CM_STARTMIRN          6001
#define CM_ALARMSOUND         6002
#define CM_WEEKUNDECIDED      6003
#define CM_SCREENFONT         6004
#define CM_HOLIDAYS           6005
#define CM_WEEKSCHEDULE       6007
#define CM_DAILYSHEET         6008
#define CM_TOGGLETOOLBAR      6009
#define CM_TOGGLEFUNCTIONBAR  6010
#define CM_NINETYMINUTETIMER  6011
#define CM_CDPREVTRACK        7000
#define CM_CDPAUSE            7001
#define CM_CDPLAY             7002
#define CM_CDNEXTTRACK        7003
#define CM_STOPMEDIA          7004
#define CM_EXITRESIDENT       8166
#define CM_EXIT               24310
#define CM_EDITCOPY           24323
#define CM_SELECTALL          24329
#define CM_PRINT              24337
#define CM_PRINTSETUP         24338
#define CM_PRINTPREVIEW       24340

// The print preview's tool bar (bitmaps of the same ids).
#define CM_PREVIEW_PREVIOUS   24500
#define CM_PREVIEW_NEXT       24501
#define CM_PREVIEW_ONEUP      24502
#define CM_PREVIEW_TWOUP      24503
#define IDG_PREVIEW_PAGE      24504
#define CM_PREVIEW_DONE       24505

// Gadgets of the bars.
#define IDG_NINETYGAUGE       8011
#define IDB_NINETYSTART       8012
#define IDB_NINETYSTOP        8013
#define IDG_CLOCK             8101
#define IDG_DATE              8102

// The month calendar, dialog 5250.
#define IDD_CALENDAR          5250
#define IDC_CELL_FIRST        5251
#define IDC_CELL_LAST         5287
#define IDC_WEEKDAY           5288
#define IDC_CALHELP           5289
#define IDC_DAY               5290
#define IDC_MONTH             5291
#define IDC_YEAR              5292
#define IDC_DAYSPIN           5293
#define IDC_MONTHSPIN         5294
#define IDC_YEARSPIN          5295
#define IDC_SWITCH            5296

// The alarm pop-up, dialog 1600.
#define IDD_ALARM             1600
#define IDC_ALARMTEXT         1601

// The TO-DO entry, dialog 4053.
#define IDD_TODOINPUT         4053
#define IDC_TODO_KEY4         4201
#define IDC_TODO_KEY3         4202
#define IDC_TODO_KEY2         4203
#define IDC_TODO_KEY1         4204
#define IDC_TODO_NOTDONE      4205
#define IDC_TODO_DONE         4206
#define IDC_TODO_LEVEL3       4207
#define IDC_TODO_LEVEL2       4208
#define IDC_TODO_LEVEL1       4209
#define IDC_TODO_BODY         4210
#define IDC_TODO_TITLE        4211
#define IDC_TODO_MINUTESPIN   4212
#define IDC_TODO_ENDMONTHSPIN 4213
#define IDC_TODO_ENDDAYSPIN   4214
#define IDC_TODO_ENDDAY       4215
#define IDC_TODO_ENDMONTH     4216
#define IDC_TODO_MINUTE       4217
#define IDC_TODO_HOUR         4218
#define IDC_TODO_MONTH        4219
#define IDC_TODO_DAY          4220
#define IDC_TODO_HOURSPIN     4221
#define IDC_TODO_PASTE        4222
#define IDC_TODO_HELP         4200

// The schedule entry dialog, dialog 4050.
#define IDD_SCEINPUT          4050
#define IDC_SCE_CLIP          4100
#define IDC_SCE_UNDECIDED     4101
#define IDC_SCE_DECIDED       4102
#define IDC_SCE_LEVEL3        4103
#define IDC_SCE_LEVEL2        4104
#define IDC_SCE_LEVEL1        4105
#define IDC_SCE_HELP          4106
#define IDC_SCE_DELETE        4107
#define IDC_SCE_ALARM         4108
#define IDC_SCE_PATTERNS      4109
#define IDC_SCE_KEY4          4110
#define IDC_SCE_KEY3          4111
#define IDC_SCE_KEY2          4112
#define IDC_SCE_KEY1          4113
#define IDC_SCE_BODY          4114
#define IDC_SCE_TITLE         4115
#define IDC_SCE_ENDMINUTE     4116
#define IDC_SCE_STARTMINUTE   4117
#define IDC_SCE_ENDHOUR       4118
#define IDC_SCE_STARTHOUR     4119
#define IDC_SCE_ENDMINSPIN    4120
#define IDC_SCE_ENDHOURSPIN   4121
#define IDC_SCE_STARTMINSPIN  4122
#define IDC_SCE_STARTHOURSPIN 4123
// The address book: CSV import 7500, record 7501, list 7502.
#define IDD_INYU              7500
#define IDD_PERSONAL          7501
#define IDD_JINMEILIST        7502
#define IDC_PERSON_FIRST      7510  // edits of lines 1 to 12: 7510..7521
#define IDC_PERSON_PHONE1     7515
#define IDC_PERSON_ADDRESS2   7513
#define IDC_PERSON_HELP       7522
#define IDC_PERSON_DIAL       7523
#define IDC_PERSON_URLJUMP    7524
#define IDC_LIST_NEW          7506
#define IDC_LIST_DELETE       7507
#define IDC_LIST_ALL          7508
#define IDC_LIST_ROW_FIRST    7509  // kana rows あ to わ: 7509..7518
#define IDC_LIST_ROW_LAST     7518
#define IDC_LIST_NAMES        7800
#define IDC_LIST_EXPORT       7801
#define IDC_LIST_HELP         7802
#define IDC_INYU_CHECK_FIRST  7600  // check boxes of columns 1 to 28: 7600..7627
#define IDC_INYU_SAMPLE_FIRST 7628  // samples: 7628..7655
#define IDC_INYU_FIELD_FIRST  7656  // field numbers: 7656..7683
#define IDC_INYU_SELECT       7684
#define IDC_INYU_HELP         7685
#include "daytools_ids.h"
#include "bars_ids.h"
// The customise sheet's pages: advance alarm 6052, function keys 6053, colours
// 6054, general settings 6056, tool bar 5053.
#define IDD_ALARMDEF          6052
#define IDD_FUNCDEF           6053
#define IDD_COLORDEF          6054
#define IDD_CUSTMZ            6056
#define IDD_BTNDEF            5053
#define IDC_ALARMDEF_ON       6130
#define IDC_ALARMDEF_MINUTES  6131
#define IDC_CUSTMZ_SUNDAY     5210  // weekday boxes: Sunday 5210 .. Monday 5216
#define IDC_CUSTMZ_MONDAY     5216
#define IDC_CUSTMZ_KEEPFRAME  5209
#define IDC_CUSTMZ_KEEPCAL    5208
#define IDC_CUSTMZ_TODOOFF    5202
#define IDC_CUSTMZ_RESIDENT   6185
#define IDC_CUSTMZ_NOTOOLBAR  6186
#define IDC_CUSTMZ_NOFUNCBAR  6187
#define IDC_CUSTMZ_LINEFIX    6188
#define IDC_COLORDEF_TEXT     6180  // colour buttons: text, selection, calendar back, day buttons
#define IDC_COLORDEF_CALBTN   6183
#define IDC_FUNCDEF_F1        6140  // radio buttons F1 .. F12: 6140..6151
#define IDC_FUNCDEF_F12       6151
#define IDC_FUNCDEF_LABEL1    6155  // labels of F1 .. F12: 6155..6166
#define IDC_FUNCDEF_LIST      6167
#define IDC_FUNCDEF_CLEAR     6168
#define IDC_FUNCDEF_SET       6169
#define IDC_FUNCDEF_CAPTION   6170  // "候補", or that the candidate file is missing
#define IDC_BTNDEF_SLOTS      5231
#define IDC_BTNDEF_INSERT     5232
#define IDC_BTNDEF_DELETE     5233
#define IDC_BTNDEF_UP         5234
#define IDC_BTNDEF_DOWN       5235
#define IDC_BTNDEF_CANDIDATES 5236
#define IDC_BTNDEF_CAPTION    5237  // "候補", or that the candidate file is missing
