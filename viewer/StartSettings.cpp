/*
 * Defines the program's window and update settings and reads them from the ini store in a fixed
 * order. Width and Height are read first because they bound the ranges of Left, Top and the info
 * pane's size. Each read hands the store a field's address, and the store keeps that address.
 */
#include "viewer/StartSettings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

WindowSettings gWindowSettings;
UpdateSettings gUpdateSettings;

namespace {

// A range bound worked out in 64 bits, so that any value in the file is safe.
std::int32_t Bound(std::int64_t value) {
  // Any 64-bit bound is pulled into the int32 range. E.g. a Width of -2147483648 gives -2147483652
  // as InfoWidth's upper bound, which is held to -2147483648.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void ReadStartSettings(ViewerSettings& store, WindowSettings& window, UpdateSettings& update, int desktopWidth,
                       int desktopHeight, const char* exeFolder) {
  store.ReadInt("Window", "Width", &window.width, 640);
  store.ReadInt("Window", "Height", &window.height, 480);
  // Keeps the window's left edge on the desktop: for a 640-wide window on a 1920-wide desktop,
  // Left lies in 0 to 1279.
  store.ReadRangedInt("Window", "Left", &window.left, 0, 0, Bound(std::int64_t{desktopWidth} - window.width - 1));
  store.ReadRangedInt("Window", "Top", &window.top, 0, 0, Bound(std::int64_t{desktopHeight} - window.height - 1));
  store.ReadRangedInt("Window", "InfoWidth", &window.infoWidth, 320, 10, Bound(std::int64_t{window.width} - 4));
  store.ReadRangedInt("Window", "InfoHeight", &window.infoHeight, 180, 10, Bound(std::int64_t{window.height} - 4));
  store.ReadBool("Window", "FullScreen", &window.fullScreen, false);
  // Kept as read, so the start-up size stays known when width and height later change.
  window.startWidth = window.width;
  window.startHeight = window.height;
  store.ReadInt("System", "LastTab", &window.lastTab, 0);
  store.ReadText("System", "LastDir", window.lastDir, sizeof window.lastDir, exeFolder);
  store.ReadBool("System", "TabMultiLine", &window.tabMultiLine, false);
  store.ReadBool("System", "TabButton", &window.tabButton, false);
  store.ReadBool("System", "ReadSubDir", &window.readSubDir, true);
  store.ReadBool("System", "ReadRecent", &window.readRecent, true);

  store.ReadBool("Update", "AutoCheck", &update.autoCheck, false);
  store.ReadBool("Update", "AutoClose", &update.autoClose, false);
  store.ReadBool("Update", "UseProxy", &update.useProxy, false);
  store.ReadText("Update", "ProxyHost", update.proxyHost, sizeof update.proxyHost, "");
  store.ReadInt("Update", "ProxyPort", &update.proxyPort, 0);
  store.ReadInt("Update", "TimeOut", &update.timeOutSeconds, 30);
  // Only the lower limit is applied here; UpdateTimeOutMs later holds the value to an hour.
  if (update.timeOutSeconds < 1) update.timeOutSeconds = 1;
}
