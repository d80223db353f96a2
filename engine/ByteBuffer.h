#pragma once
// Counted blocks from the C heap: file contents, decoded sound, recorded
// input and settings travel between subsystems in these. Copies share the
// block; the last holder frees it.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/Handle.h"

template <class T> class TypedBuffer {
 public:
  TypedBuffer() = default;
  TypedBuffer(const TypedBuffer& other) { Share(other); }
  TypedBuffer(TypedBuffer&& other) noexcept { Swap(other); }
  ~TypedBuffer() { Release(); }
  TypedBuffer& operator=(const TypedBuffer& other) { return Share(other); }
  TypedBuffer& operator=(TypedBuffer&& other) noexcept {
    TypedBuffer(std::move(other)).Swap(*this);
    return *this;
  }

  // Takes ownership of a malloc'ed block of size elements; null data leaves
  // the buffer empty.
  TypedBuffer& Assign(T* data, std::uint32_t size) {
    Release();
    if (data != nullptr) {
      count_ = new std::uint32_t(1);
      data_ = data;
      size_ = size;
    }
    return *this;
  }

  // Shares other's block (a copy is taken first, so sharing with itself is
  // harmless).
  TypedBuffer& Share(const TypedBuffer& other) {
    TypedBuffer copy;
    if (other.data_ != nullptr) {
      copy.count_ = other.count_;
      copy.data_ = other.data_;
      copy.size_ = other.size_;
      ++*copy.count_;
    }
    copy.Swap(*this);
    return *this;
  }

  // A new block holding a copy of size elements (empty when size is 0 or the
  // heap is exhausted).
  static TypedBuffer CopyOf(const T* data, std::uint32_t size) {
    TypedBuffer buffer;
    if (size != 0) {
      T* block = static_cast<T*>(std::malloc(sizeof(T) * size));
      if (block != nullptr) {
        if (data != nullptr) std::memcpy(block, data, sizeof(T) * size);
        buffer.Assign(block, size);
      }
    }
    return buffer;
  }

  void Release() {
    if (data_ == nullptr) return;
    if (DropStrongReference(count_)) std::free(data_);
    count_ = nullptr;
    data_ = nullptr;
    size_ = 0;
  }

  T* Data() const { return data_; }
  std::uint32_t Size() const { return size_; }
  bool IsEmpty() const { return data_ == nullptr; }
  const std::uint32_t* CountWord() const { return count_; }

  void Swap(TypedBuffer& other) noexcept {
    std::swap(count_, other.count_);
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
  }

 private:
  std::uint32_t* count_ = nullptr;
  T* data_ = nullptr;
  std::uint32_t size_ = 0;
};

using ByteBuffer = TypedBuffer<std::uint8_t>;
