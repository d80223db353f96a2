#pragma once
// The registration dialog of picbridge.zpx and its controls.
#define IDD_SUSIE_REGISTER 108
#define IDC_SUSIE_LIST 1005
#define IDC_SUSIE_UP 1007
#define IDC_SUSIE_DOWN 1008
#define IDC_SUSIE_FORMATS 1010
#define IDC_SUSIE_CONFIGURE 1013
#define IDC_SUSIE_DELETE 1014
