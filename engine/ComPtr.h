#pragma once
// One COM interface pointer (Direct3D, DirectSound). It does not count: the
// COM object counts itself, and this holder owns one of its references.
template <class T> class ComPtr {
 public:
  ComPtr() = default;
  explicit ComPtr(T* pointer) : pointer_(pointer) {}
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  ~ComPtr() { Release(); }

  // Releases the held reference. The pointer is cleared as well, so a later
  // Release (or the destructor) cannot release the interface twice.
  void Release() {
    if (pointer_ != nullptr) pointer_->Release();
    pointer_ = nullptr;
  }
  T* Get() const { return pointer_; }
  T* operator->() const { return pointer_; }
  // For creation calls that hand out a new reference: the old one goes first.
  T** Out() {
    Release();
    return &pointer_;
  }

 private:
  T* pointer_ = nullptr;
};
