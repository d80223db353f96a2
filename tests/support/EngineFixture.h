#pragma once
// Tests on a headless engine: a fresh temporary folder is the base folder
// and the current folder (so "SnapShot" and loose images land there), no
// message box has been shown, and the headless clock starts at 1000 ms.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "tests/support/BaseFolder.h"

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void StartEngine(const HeadlessEngine::Options& options = {});
  HeadlessRenderDevice& Device() { return engine->Device(); }

  BaseFolder folder;
  std::unique_ptr<HeadlessEngine> engine;

 private:
  std::filesystem::path previousFolder_;
};

// The first bytes of a PNG file of the given size (all a headless device
// reads of it).
std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height);
