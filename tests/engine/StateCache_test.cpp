#include <gtest/gtest.h>

#include "engine/StateCache.h"

namespace {

TEST(StateCache, SendsAStateOnlyWhenItChangesUntilForgotten) {
  StateCache cache;
  const struct {
    StateCache::Kind kind;
    std::uint32_t slot, type, value;
    bool changes;
  } steps[] = {
      {StateCache::kRender, 0, 27, 1, true},   // first time: unknown
      {StateCache::kRender, 0, 27, 1, false},  // the same again
      {StateCache::kRender, 0, 27, 0, true},   // a new value
      {StateCache::kStage, 0, 27, 0, true},    // same number, other kind
      {StateCache::kStage, 1, 27, 0, true},    // other stage
      {StateCache::kStage, 1, 27, 0, false},
      {StateCache::kSampler, 0, 1, 4, true},
      {StateCache::kSampler, 0, 1, 4, false},
      {StateCache::kVertexFormat, 0, 0, 0x144, true},
      {StateCache::kVertexFormat, 0, 0, 0x144, false},
      {StateCache::kRender, 0, 300, 1, true},  // beyond the tables: always sent
      {StateCache::kRender, 0, 300, 1, true},
      {StateCache::kSampler, 9, 1, 4, true},
      {StateCache::kSampler, 9, 1, 4, true},
  };
  for (const auto& s : steps)
    EXPECT_EQ(cache.Changes(s.kind, s.slot, s.type, s.value), s.changes) << s.kind << " " << s.slot << " " << s.type;

  int texture = 0;
  EXPECT_TRUE(cache.TextureChanges(nullptr));  // unknown at first, even none
  EXPECT_FALSE(cache.TextureChanges(nullptr));
  EXPECT_TRUE(cache.TextureChanges(&texture));
  EXPECT_FALSE(cache.TextureChanges(&texture));

  // After a device reset everything is sent again.
  cache.Forget();
  EXPECT_TRUE(cache.Changes(StateCache::kRender, 0, 27, 0));
  EXPECT_TRUE(cache.Changes(StateCache::kSampler, 0, 1, 4));
  EXPECT_TRUE(cache.Changes(StateCache::kVertexFormat, 0, 0, 0x144));
  EXPECT_TRUE(cache.TextureChanges(&texture));
}

}  // namespace
