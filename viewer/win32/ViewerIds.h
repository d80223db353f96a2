#pragma once
// Resource and control ids of the viewer (shared with its resource script).

// Resources.
#define IDC_SPLIT_HORIZONTAL 102  // cursor over the horizontal splitter (moves up and down)
#define IDC_SPLIT_VERTICAL 103    // cursor over the vertical splitter (moves left and right)
#define IDM_MAIN 105
#define IDI_VIEWER 106
#define IDD_RENAME 107
#define IDD_PLUGIN_PAGE 108
#define IDD_COLUMNS 109
#define IDD_GENERAL_PAGE 110
#define IDD_VERSION 111
#define IDC_LINK_HAND 112  // cursor over the version dialog's link
#define IDD_IMAGE_PANE 114
#define IDD_UPDATE_PAGE 134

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

// The general page of the settings sheet.
#define IDC_GENERAL_FONT1_LABEL 1006
#define IDC_GENERAL_FONT1_CHOOSE 1007
#define IDC_GENERAL_FONT2_CHOOSE 1008
#define IDC_GENERAL_FONT2_LABEL 1009
#define IDC_GENERAL_FONT1_RESET 1012
#define IDC_GENERAL_FONT2_RESET 1013
#define IDC_GENERAL_TAB_MULTILINE 1014
#define IDC_GENERAL_TAB_BUTTON 1015
#define IDC_GENERAL_READ_SUBDIR 1016
#define IDC_GENERAL_READ_RECENT 1017

// The plug-in page of the settings sheet.
#define IDC_PLUGINS_TABLE 1005
#define IDC_PLUGINS_UP 1007
#define IDC_PLUGINS_DOWN 1008
#define IDC_PLUGINS_KINDS 1010
#define IDC_PLUGINS_COLUMNS 1012
#define IDC_PLUGINS_CONFIG 1013
#define IDC_PLUGINS_CLEAR_RECENT 1018

// The column dialog.
#define IDC_COLUMNS_SHOWN 1005
#define IDC_COLUMNS_SHOW 1007
#define IDC_COLUMNS_HIDE 1008
#define IDC_COLUMNS_HIDDEN 1010
#define IDC_COLUMNS_UP 1012
#define IDC_COLUMNS_DOWN 1013
#define IDC_COLUMNS_RESET 1018

// The update page of the settings sheet.
#define IDC_UPDATE_PROXY_HOST 1001
#define IDC_UPDATE_PROXY_PORT 1002
#define IDC_UPDATE_TIMEOUT 1004
#define IDC_UPDATE_CHECK_NOW 1007
#define IDC_UPDATE_AUTO_CHECK 1014
#define IDC_UPDATE_AUTO_CLOSE 1016
#define IDC_UPDATE_USE_PROXY 1017
