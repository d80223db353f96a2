#pragma once
// Resource numbers of the comment editor (shared by the .rc file and code).
#define IDD_COMMENT_EDITOR 101
#define IDC_COMMENT_TEXT 1001
