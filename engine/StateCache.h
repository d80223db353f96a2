#pragma once
// The states, vertex format and texture last sent to a device, so that each
// is sent again only when it changes: on the software renderer a state
// change between two draws costs far more than the draws. Forget() when the
// device is reset, which returns everything to its default.
#include <array>
#include <cstdint>

class StateCache {
 public:
  enum Kind { kRender, kStage, kSampler, kVertexFormat };

  // True when the state (kind, slot, type) does not hold value yet; from
  // then on it does. Slots are texture stages or samplers (0 for the
  // others); states beyond the cache's tables always count as changes.
  bool Changes(Kind kind, std::uint32_t slot, std::uint32_t type, std::uint32_t value);
  bool TextureChanges(const void* texture);
  void Forget();

 private:
  struct Entry {
    bool known = false;
    std::uint32_t value = 0;
  };
  static constexpr std::uint32_t kSlots = 8;
  static constexpr std::uint32_t kTypes = 256;

  std::array<Entry, kTypes> render_;
  std::array<Entry, kSlots * kTypes> stage_;
  std::array<Entry, kSlots * kTypes> sampler_;
  Entry vertexFormat_;
  bool textureKnown_ = false;
  const void* texture_ = nullptr;
};
