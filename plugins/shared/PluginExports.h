#pragma once
// The eleven exports of a viewer plug-in (stdcall, plain names through each
// plug-in's .def file) and the pointer types the viewer binds them with.
#include <windows.h>

#include "plugins/shared/PluginTypes.h"

extern "C" {
int WINAPI GetPluginRevision();
int WINAPI GetPluginInfo(int infoNo, char* buf, int bufLen);
int WINAPI GetColumnInfo(ColumnInfo** out);
// (NULL, any n): the head size; (path, 0) or (bytes, n): nonzero = accepted.
int WINAPI IsSupported(const void* p, DWORD n);
int WINAPI GetFileInfoList(const void* p, DWORD n, char** out);
int WINAPI GetFileInfoText1(const void* p, DWORD n, char** out);
int WINAPI GetFileInfoText2(const void* p, DWORD n, char** out);
int WINAPI GetFileInfoImage1(const void* p, DWORD n, HLOCAL* bits, HLOCAL* info);
int WINAPI GetFileInfoImage2(const void* p, DWORD n, HLOCAL* bits, HLOCAL* info);
int WINAPI EditDialog(HWND parent, const char* path);
int WINAPI ConfigDialog(HWND parent);
}

using GetPluginRevisionProc = decltype(&GetPluginRevision);
using GetPluginInfoProc = decltype(&GetPluginInfo);
using GetColumnInfoProc = decltype(&GetColumnInfo);
using IsSupportedProc = decltype(&IsSupported);
using GetFileInfoListProc = decltype(&GetFileInfoList);
using GetFileInfoTextProc = decltype(&GetFileInfoText1);
using GetFileInfoImageProc = decltype(&GetFileInfoImage1);
using EditDialogProc = decltype(&EditDialog);
using ConfigDialogProc = decltype(&ConfigDialog);
