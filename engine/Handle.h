#pragma once
// Counted ownership. Every long-lived object is made with new and owned only
// through Handle<T>. One heap word per object counts its holders: the low 16
// bits count strong handles, the high 16 bits weak ones. The object dies when
// the strong half reaches 0; the word itself is freed when all of it reaches 0.
// Nothing here is thread-safe: handles live on the main thread.
#include <cstdint>
#include <utility>

constexpr std::uint32_t kStrongMask = 0xFFFF;
constexpr std::uint32_t kWeakUnit = 0x10000;

// Drops one strong holder from a count word and frees the word when nothing
// holds it any more. True when the object must now be destroyed (the strong
// half reached 0). Kept out of line: it is the one place a word is freed.
bool DropStrongReference(std::uint32_t* count);
// Drops one weak holder and frees the word when nothing holds it any more.
void DropWeakReference(std::uint32_t* count);

template <class T> class WeakHandle;

template <class T> class Handle {
 public:
  Handle() = default;
  // Wraps a newly made object (no other handle may hold it yet).
  explicit Handle(T* object) { Adopt(object); }
  Handle(const Handle& other) { Share(other.count_, other.pointee_); }
  template <class U> Handle(const Handle<U>& other) { Share(other.count_, other.pointee_); }
  Handle(Handle&& other) noexcept { Swap(other); }
  ~Handle() { Release(); }

  Handle& operator=(const Handle& other) { return Assign(other); }
  Handle& operator=(Handle&& other) noexcept {
    Handle(std::move(other)).Swap(*this);
    return *this;
  }

  // Shares other's object. The copy is taken before this handle lets go of
  // its own, so assigning a handle to itself (or to something its old object
  // owns) keeps the object alive.
  template <class U> Handle& Assign(const Handle<U>& other) {
    Handle(other).Swap(*this);
    return *this;
  }

  // Lets go of the current object and wraps a newly made one (null: empty).
  Handle& Reset(T* object) {
    Release();
    Adopt(object);
    return *this;
  }

  // Takes a strong share of a weak handle's object while it is alive;
  // otherwise the handle ends up empty.
  template <class U> Handle& AssignFromWeak(const WeakHandle<U>& weak) {
    Release();
    if (weak.count_ != nullptr && (*weak.count_ & kStrongMask) != 0 && weak.pointee_ != nullptr)
      Share(weak.count_, weak.pointee_);
    return *this;
  }

  void Release() {
    if (pointee_ == nullptr) return;
    std::uint32_t* count = count_;
    T* pointee = pointee_;
    count_ = nullptr;
    pointee_ = nullptr;
    if (DropStrongReference(count)) delete pointee;
  }

  T* Get() const { return pointee_; }
  T* operator->() const { return pointee_; }
  T& operator*() const { return *pointee_; }
  explicit operator bool() const { return pointee_ != nullptr; }
  bool IsEmpty() const { return pointee_ == nullptr; }
  // The shared count word (null when empty), for inspection.
  const std::uint32_t* CountWord() const { return count_; }

  void Swap(Handle& other) noexcept {
    std::swap(count_, other.count_);
    std::swap(pointee_, other.pointee_);
  }

 private:
  template <class U> friend class Handle;
  template <class U> friend class WeakHandle;

  void Adopt(T* object) {
    if (object != nullptr) {
      count_ = new std::uint32_t(1);
      pointee_ = object;
    }
  }
  void Share(std::uint32_t* count, T* pointee) {
    if (pointee == nullptr) return;
    count_ = count;
    pointee_ = pointee;
    ++*count_;
  }

  std::uint32_t* count_ = nullptr;
  T* pointee_ = nullptr;
};

// A reference that does not keep its object alive. The pointee is kept even
// after the object has died, but only Handle<T>::AssignFromWeak reaches it.
template <class T> class WeakHandle {
 public:
  WeakHandle() = default;
  WeakHandle(const WeakHandle& other) { Assign(other); }
  ~WeakHandle() { Release(); }
  WeakHandle& operator=(const WeakHandle& other) { return Assign(other); }

  // Refers to other's object while it is alive; a dead or empty other leaves
  // this handle empty.
  template <class Other> WeakHandle& Assign(const Other& other) {
    std::uint32_t* count = other.count_;
    auto* pointee = other.pointee_;
    if (count == count_ && pointee == pointee_) return *this;
    Release();
    if (count != nullptr && (*count & kStrongMask) != 0 && pointee != nullptr) {
      count_ = count;
      pointee_ = pointee;
      *count_ += kWeakUnit;
    }
    return *this;
  }

  void Release() {
    if (count_ == nullptr) return;
    DropWeakReference(count_);
    count_ = nullptr;
    pointee_ = nullptr;
  }

  // True when both refer to the same live object; a dead reference counts as
  // empty, so it equals an empty handle.
  template <class U> bool Equals(const WeakHandle<U>& other) const {
    const void* mine = IsAlive() ? static_cast<const void*>(pointee_) : nullptr;
    const void* theirs = other.IsAlive() ? static_cast<const void*>(other.pointee_) : nullptr;
    return mine == theirs;
  }

  bool IsAlive() const { return count_ != nullptr && (*count_ & kStrongMask) != 0; }
  const std::uint32_t* CountWord() const { return count_; }

 private:
  template <class U> friend class Handle;
  template <class U> friend class WeakHandle;

  std::uint32_t* count_ = nullptr;
  T* pointee_ = nullptr;
};

// A counted heap array (made with new[]); its elements die with the last
// holder. Its count word has no weak half.
template <class T> class ArrayHandle {
 public:
  ArrayHandle() = default;
  ArrayHandle(T* array, std::uint32_t size) {
    if (array != nullptr) {
      count_ = new std::uint32_t(1);
      array_ = array;
      size_ = size;
    }
  }
  ArrayHandle(const ArrayHandle& other) { Share(other); }
  ~ArrayHandle() { Release(); }
  ArrayHandle& operator=(const ArrayHandle& other) {
    ArrayHandle copy(other);
    std::swap(count_, copy.count_);
    std::swap(array_, copy.array_);
    std::swap(size_, copy.size_);
    return *this;
  }

  void Release() {
    if (array_ == nullptr) return;
    if (DropStrongReference(count_)) delete[] array_;
    count_ = nullptr;
    array_ = nullptr;
    size_ = 0;
  }

  T* Get() const { return array_; }
  T& operator[](std::uint32_t i) const { return array_[i]; }
  std::uint32_t Size() const { return size_; }
  const std::uint32_t* CountWord() const { return count_; }

 private:
  void Share(const ArrayHandle& other) {
    if (other.array_ == nullptr) return;
    count_ = other.count_;
    array_ = other.array_;
    size_ = other.size_;
    ++*count_;
  }

  std::uint32_t* count_ = nullptr;
  T* array_ = nullptr;
  std::uint32_t size_ = 0;
};
