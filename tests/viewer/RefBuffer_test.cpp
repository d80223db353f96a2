#include "viewer/util/RefBuffer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

TEST(RefBuffer, CopiesShareOneBlockThatOutlivesEveryHolderButTheLast) {
  RefBuffer first(4);
  std::memcpy(first.Data(), "abcd", 4);
  RefBuffer second(first);
  RefBuffer third;
  third = second;
  EXPECT_EQ(first.Data(), third.Data());
  first.Release();
  second.Release();
  EXPECT_TRUE(first.Empty());
  ASSERT_EQ(third.Size(), 4u);
  EXPECT_EQ(std::memcmp(third.Data(), "abcd", 4), 0);
  third = third;  // self-assignment keeps the block
  EXPECT_EQ(std::memcmp(third.Data(), "abcd", 4), 0);
  // ASan reports a double free or a leak if the count word is wrong.
}

TEST(RefBuffer, AllocateZeroFillsAndSizeZeroStaysEmpty) {
  RefBuffer buffer;
  std::uint8_t* block = buffer.Allocate(3);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block[0] | block[1] | block[2], 0);
  EXPECT_EQ(buffer.Allocate(0), nullptr);
  EXPECT_TRUE(buffer.Empty());
  EXPECT_EQ(buffer.Size(), 0u);
}

TEST(RefBuffer, AttachTakesAMallocBlockAndAssignTextAddsANul) {
  RefBuffer buffer;
  buffer.Attach(nullptr, 5);
  EXPECT_TRUE(buffer.Empty());
  void* block = std::malloc(2);
  buffer.Attach(block, 2);
  EXPECT_EQ(buffer.Data(), block);

  ASSERT_TRUE(buffer.AssignText("hello", 0));
  EXPECT_EQ(buffer.Size(), 6u);
  EXPECT_STREQ(buffer.Text(), "hello");
  ASSERT_TRUE(buffer.AssignText("hello", 2));
  EXPECT_EQ(buffer.Size(), 3u);
  EXPECT_STREQ(buffer.Text(), "he");
  // Assigning from its own text, and a length past the text's end.
  ASSERT_TRUE(buffer.AssignText(buffer.Text(), 8));
  EXPECT_EQ(buffer.Size(), 9u);
  EXPECT_STREQ(buffer.Text(), "he");
}
