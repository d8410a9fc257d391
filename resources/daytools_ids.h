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
// Row r (0 sleep, 1 breakfast, 2 commute, 3 lunch, 4 dinner, 5 and 6 the rows
// of the two titles): the edits of start hour, start minute, end hour and end
// minute, and the scroll bar of each one's spin.
#define IDC_KOTEI_R0_STARTHOUR       4163
#define IDC_KOTEI_R0_STARTMIN        4152
#define IDC_KOTEI_R0_ENDHOUR         4145
#define IDC_KOTEI_R0_ENDMIN          4138
#define IDC_KOTEI_R0_STARTHOURSPIN   4190
#define IDC_KOTEI_R0_STARTMINSPIN    4189
#define IDC_KOTEI_R0_ENDHOURSPIN     4188
#define IDC_KOTEI_R0_ENDMINSPIN      4187
#define IDC_KOTEI_R1_STARTHOUR       4162
#define IDC_KOTEI_R1_STARTMIN        4151
#define IDC_KOTEI_R1_ENDHOUR         4144
#define IDC_KOTEI_R1_ENDMIN          4137
#define IDC_KOTEI_R1_STARTHOURSPIN   4186
#define IDC_KOTEI_R1_STARTMINSPIN    4185
#define IDC_KOTEI_R1_ENDHOURSPIN     4184
#define IDC_KOTEI_R1_ENDMINSPIN      4131
#define IDC_KOTEI_R2_STARTHOUR       4161
#define IDC_KOTEI_R2_STARTMIN        4150
#define IDC_KOTEI_R2_ENDHOUR         4143
#define IDC_KOTEI_R2_ENDMIN          4136
#define IDC_KOTEI_R2_STARTHOURSPIN   4183
#define IDC_KOTEI_R2_STARTMINSPIN    4182
#define IDC_KOTEI_R2_ENDHOURSPIN     4181
#define IDC_KOTEI_R2_ENDMINSPIN      4180
#define IDC_KOTEI_R3_STARTHOUR       4160
#define IDC_KOTEI_R3_STARTMIN        4149
#define IDC_KOTEI_R3_ENDHOUR         4142
#define IDC_KOTEI_R3_ENDMIN          4135
#define IDC_KOTEI_R3_STARTHOURSPIN   4179
#define IDC_KOTEI_R3_STARTMINSPIN    4178
#define IDC_KOTEI_R3_ENDHOURSPIN     4177
#define IDC_KOTEI_R3_ENDMINSPIN      4176
#define IDC_KOTEI_R4_STARTHOUR       4159
#define IDC_KOTEI_R4_STARTMIN        4148
#define IDC_KOTEI_R4_ENDHOUR         4141
#define IDC_KOTEI_R4_ENDMIN          4134
#define IDC_KOTEI_R4_STARTHOURSPIN   4175
#define IDC_KOTEI_R4_STARTMINSPIN    4174
#define IDC_KOTEI_R4_ENDHOURSPIN     4173
#define IDC_KOTEI_R4_ENDMINSPIN      4172
#define IDC_KOTEI_R5_STARTHOUR       4158
#define IDC_KOTEI_R5_STARTMIN        4147
#define IDC_KOTEI_R5_ENDHOUR         4140
#define IDC_KOTEI_R5_ENDMIN          4133
#define IDC_KOTEI_R5_STARTHOURSPIN   4171
#define IDC_KOTEI_R5_STARTMINSPIN    4170
#define IDC_KOTEI_R5_ENDHOURSPIN     4169
#define IDC_KOTEI_R5_ENDMINSPIN      4168
#define IDC_KOTEI_R6_STARTHOUR       4157
#define IDC_KOTEI_R6_STARTMIN        4146
#define IDC_KOTEI_R6_ENDHOUR         4139
#define IDC_KOTEI_R6_ENDMIN          4132
#define IDC_KOTEI_R6_STARTHOURSPIN   4167
#define IDC_KOTEI_R6_STARTMINSPIN    4166
#define IDC_KOTEI_R6_ENDHOURSPIN     4165
#define IDC_KOTEI_R6_ENDMINSPIN      4164
// The 28 spins' scroll bars: 4164 to 4190, and breakfast's end minute apart.
#define IDC_KOTEI_SPIN_FIRST  IDC_KOTEI_R6_ENDMINSPIN
#define IDC_KOTEI_SPIN_LAST   IDC_KOTEI_R0_STARTHOURSPIN
#define IDC_KOTEI_SPIN_ODD    IDC_KOTEI_R1_ENDMINSPIN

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
