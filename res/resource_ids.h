#ifndef WORDQUILL_RES_RESOURCE_IDS_H
#define WORDQUILL_RES_RESOURCE_IDS_H

/* The numbers shared by the resource script and the program: the icon group
   and the identifiers of the main window's child controls. Plain #defines, so
   that windres reads this file as well as the compiler. */

#define IDI_WORDQUILL 108

#define IDC_FRAME 101
#define IDC_WORD_LABEL 102
#define IDC_WORD 103
#define IDC_LIST_LABEL 104
#define IDC_WORD_LIST 105
#define IDC_MEANING_LABEL 106
#define IDC_MEANING 107

#endif
