#pragma once
// How the export skeleton reads a file the viewer names: as
// ReadFileToRefBuffer does, except that a small file is read whole once and
// kept among the recent files, so that its head for IsSupported and the
// whole file for the export that follows come from one reading.
#include <cstdint>

#include "viewer/util/RefBuffer.h"

bool ReadNamedFile(const char* path, RefBuffer& buffer, std::uint32_t max, bool strict);
