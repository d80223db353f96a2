#pragma once
// Resource and control ids of the viewer (shared with its resource script).

// Resources.
#define IDC_SPLIT_HORIZONTAL 102  // cursor over the horizontal splitter (moves up and down)
#define IDC_SPLIT_VERTICAL 103    // cursor over the vertical splitter (moves left and right)
#define IDM_MAIN 105
#define IDI_VIEWER 106
#define IDD_RENAME 107
#define IDD_VERSION 111
#define IDC_LINK_HAND 112         // cursor over the version dialog's link
#define IDD_IMAGE_PANE 114

// Children of the main window, and of the two dialogs.
#define IDC_INFO_PANE 1001
#define IDC_TAB 1003
#define IDC_PATH_BOX 1004
#define IDC_LIST 1005
#define IDC_VERSION_LINK 1006
#define IDC_RENAME_BUTTON 1007
#define IDC_EDIT_BUTTON 1008
#define IDC_VERSION_ICON 1019

// Menu commands.
#define IDM_OPEN 40001
#define IDM_EXIT 40002
#define IDM_HELP 40003
#define IDM_VERSION 40004
#define IDM_SETTINGS 40005
#define IDM_START_SIZE 40007
#define IDM_DEFAULT_SIZE 40008
#define IDM_LIST_CLEAR 40009
#define IDM_LIST_RELOAD 40010
#define IDM_LIST_CSV 40011
#define IDM_LIST_HTML 40012
