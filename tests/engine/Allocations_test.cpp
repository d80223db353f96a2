// Counts the program's allocations, so a test can show that a whole frame of
// updating and drawing allocates nothing. This file replaces the global
// operator new for the whole test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/engine/StandInScene.h"
#include "tests/support/EngineFixture.h"

namespace {
std::atomic<long> gAllocations{0};
}

// The replacements pair malloc with free, which GCC cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* block = std::malloc(size != 0 ? size : 1)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace {

TEST_F(EngineTest, UpdatingAndDrawingFramesAllocatesNothing) {
  for (const char* name : {"backdrop", "base", "glow", "card"})
    folder.Write(std::string("Img\\StandIn\\") + name + ".png", PngHeader(64, 64));
  long atStart = gAllocations;
  StartEngine();
  ASSERT_GT(gAllocations, atStart);  // the counting operator new is the one in use
  gTaskManager->Add(new StandInScene);
  gGraphicsDevice->StartShake(3, 3, 100);
  engine->Update();  // the scene loads its pictures
  engine->Draw();
  ASSERT_GT(Device().Draws().size(), 10u);

  long before = gAllocations;
  for (int frame = 0; frame < 10; ++frame) {
    engine->Update();
    engine->Draw();
  }
  EXPECT_EQ(gAllocations - before, 0);
}

}  // namespace
