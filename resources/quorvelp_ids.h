// Control ids of the shared library's two forms.
#pragma once

// TFORM1: the directory chooser.
#define IDC_F1_DRIVE 101
#define IDC_F1_DIRS 102
#define IDC_F1_OK 103
#define IDC_F1_CANCEL 104
#define IDC_F1_HELP 105

// TFORM2: the library-list editor.
#define IDC_F2_DRIVE 201
#define IDC_F2_DIRS 202
#define IDC_F2_LABEL 203
#define IDC_F2_NEWDIR 204
#define IDC_F2_TITLE 205
#define IDC_F2_LIST 206
#define IDC_F2_REGISTER 207
#define IDC_F2_CLOSE 208
#define IDC_F2_HELP 209
#define IDC_F2_DELETE 210
