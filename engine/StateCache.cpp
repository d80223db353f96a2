/*
 * Remembers the last value sent for each state so that callers can skip repeats. Changes picks the
 * entry by kind, slot and type and compares values. TextureChanges does the same for the texture
 * pointer. Forget marks everything unknown, so the next request for each state is sent again.
 */
#include "engine/StateCache.h"

bool StateCache::Changes(Kind kind, std::uint32_t slot, std::uint32_t type, std::uint32_t value) {
  if (slot >= kSlots || type >= kTypes) return true;
  Entry* entry = nullptr;
  switch (kind) {
    case kRender: entry = &render_[type]; break;
    case kStage: entry = &stage_[slot * kTypes + type]; break;
    case kSampler: entry = &sampler_[slot * kTypes + type]; break;
    case kVertexFormat: entry = &vertexFormat_; break;
  }
  if (entry->known && entry->value == value) return false;
  entry->known = true;
  entry->value = value;
  return true;
}

bool StateCache::TextureChanges(const void* texture) {
  if (textureKnown_ && texture_ == texture) return false;
  textureKnown_ = true;
  texture_ = texture;
  return true;
}

void StateCache::Forget() {
  render_.fill(Entry{});
  stage_.fill(Entry{});
  sampler_.fill(Entry{});
  vertexFormat_ = Entry{};
  textureKnown_ = false;
  texture_ = nullptr;
}
