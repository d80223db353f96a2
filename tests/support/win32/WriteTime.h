#pragma once
// A file's last-write time moved on, as a later write would leave it: the
// file system's clock may be too coarse for two writes in a row to differ.
#include <string>

bool MoveWriteTimeOn(const std::string& path, int seconds);
