#pragma once
// A byte block shared by counted reference: copies share the block, the last
// holder frees it. Whole files and archive members travel through the viewer
// and its plug-ins this way without being copied.
#include <cstdint>

class RefBuffer {
 public:
  RefBuffer() = default;
  explicit RefBuffer(std::uint32_t size) { Allocate(size); }
  RefBuffer(const RefBuffer& other);
  RefBuffer& operator=(const RefBuffer& other);
  virtual ~RefBuffer() { Release(); }

  // A zero-filled block of size bytes; NULL (and empty) for size 0 or when
  // memory runs out.
  std::uint8_t* Allocate(std::uint32_t size);
  void Release();
  // Takes ownership of a block from std::malloc; NULL leaves the buffer empty.
  void Attach(void* data, std::uint32_t size);
  // The first length bytes of text and a NUL (length < 1: the whole text).
  // False, and empty, when memory runs out.
  bool AssignText(const char* text, int length = 0);

  std::uint8_t* Data() const { return data_; }
  const char* Text() const { return reinterpret_cast<const char*>(data_); }
  std::uint32_t Size() const { return size_; }
  bool Empty() const { return data_ == nullptr; }

 private:
  std::uint32_t* count_ = nullptr;
  std::uint8_t* data_ = nullptr;
  std::uint32_t size_ = 0;
};
