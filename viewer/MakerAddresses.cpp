/*
 * Defines the one shared settings object, starting from the header's defaults.
 */
#include "viewer/MakerAddresses.h"

MakerAddresses gMakerAddresses;
