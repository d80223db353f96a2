#pragma once
// gDeviceLock: held around the creation of device buffers and textures and
// around each frame from BeginScene to Present. Re-entrant, like the critical
// section it stands for.
#include <mutex>

using DeviceLock = std::recursive_mutex;
using DeviceLockScope = std::lock_guard<DeviceLock>;

extern DeviceLock gDeviceLock;
