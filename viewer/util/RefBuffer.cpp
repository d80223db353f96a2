/*
 * Holds a reference-counted heap block. The count lives in its own malloc'd word, shared by every
 * copy, and the last Release frees both the data and the count. Allocate and Attach release the
 * current block before taking a new one.
 */
#include "viewer/util/RefBuffer.h"

#include <cstdlib>
#include <cstring>

RefBuffer::RefBuffer(const RefBuffer& other) : count_(other.count_), data_(other.data_), size_(other.size_) {
  if (count_) ++*count_;
}

RefBuffer& RefBuffer::operator=(const RefBuffer& other) {
  // Already sharing the block means nothing changes. This also covers two empty buffers, whose
  // counts are both null.
  if (this == &other || count_ == other.count_) return *this;
  Release();
  count_ = other.count_;
  data_ = other.data_;
  size_ = other.size_;
  if (count_) ++*count_;
  return *this;
}

std::uint8_t* RefBuffer::Allocate(std::uint32_t size) {
  // The old block is dropped even when size is 0 or calloc fails.
  Release();
  if (size == 0) return nullptr;
  void* block = std::calloc(size, 1);
  if (!block) return nullptr;
  Attach(block, size);
  return data_;
}

void RefBuffer::Release() {
  if (count_ && --*count_ == 0) {
    std::free(data_);
    std::free(count_);
  }
  count_ = nullptr;
  data_ = nullptr;
  size_ = 0;
}

void RefBuffer::Attach(void* data, std::uint32_t size) {
  Release();
  if (!data) return;
  auto* count = static_cast<std::uint32_t*>(std::malloc(sizeof(std::uint32_t)));
  // The block is freed here, so the caller has given it up on either path.
  if (!count) {
    std::free(data);
    return;
  }
  *count = 1;
  count_ = count;
  data_ = static_cast<std::uint8_t*>(data);
  size_ = size;
}

bool RefBuffer::AssignText(const char* text, int length) {
  std::size_t n = length < 1 ? std::strlen(text) : static_cast<std::size_t>(length);
  // n + 1 must fit in the uint32 size.
  if (n >= UINT32_MAX) {
    Release();
    return false;
  }
  // Without this extra reference, Allocate's Release could free the block that text points into
  // before it is copied.
  RefBuffer keep(*this);  // text may point into this buffer's own block
  std::uint8_t* block = Allocate(static_cast<std::uint32_t>(n + 1));
  if (!block) return false;
  // Never read past the text's own NUL; the rest of the block stays zero.
  std::memcpy(block, text, strnlen(text, n));
  return true;
}
