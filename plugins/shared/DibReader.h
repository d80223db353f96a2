#pragma once
// Readers of device-independent bitmaps: the BMP reader of bitmap.zpx and
// the Susie plug-ins of picbridge.zpx. The base takes nothing.
#include <windows.h>

#include <cstdint>

class DibReader {
 public:
  // 0 when the reader does not take the file, else a kind of its own.
  virtual int Accept(const std::uint8_t* bytes, std::uint32_t size, const char* name);
  virtual bool InfoHeader(const std::uint8_t* bytes, std::uint32_t size, BITMAPINFOHEADER* header);
  // The pixel rows and the BITMAPINFO as local memory blocks, which go to the
  // viewer (it frees them); on false neither is set.
  virtual bool Image(const std::uint8_t* bytes, std::uint32_t size, HLOCAL* bits, HLOCAL* info);

 protected:
  ~DibReader() = default;
};
