/*
 * Defines the one recursive mutex shared by every gDeviceLock user.
 */
#include "engine/DeviceLock.h"

DeviceLock gDeviceLock;
