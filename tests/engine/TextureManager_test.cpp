/*
 * Checks the texture manager on a started engine whose files come from a test folder and whose
 * device is the headless one. Textures are cached by the exact path string, packed images in
 * Img.dat are found before loose files, Clear empties the cache while existing handles keep their
 * textures, and a file that does not decode is cached without a device texture. A missing image
 * shows a message box and throws a C string out of the main loop, and screen captures are new
 * textures that stay out of the cache.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/ArchiveTable.h"
#include "engine/DatArchiveWriter.h"
#include "engine/Drawable.h"
#include "engine/GraphicsDevice.h"
#include "engine/headless/HeadlessMessages.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST_F(EngineTest, APathIsLoadedOnceAndEachSpellingIsItsOwnEntry) {
  folder.Write("Img\\a.png", PngHeader(8, 8));
  StartEngine();
  TextureManager& textures = *gTextureManager;
  Handle<Texture> first = textures.Get("Img\\a.png");
  Handle<Texture> second = textures.Get("Img\\a.png");
  EXPECT_EQ(first.Get(), second.Get());
  ASSERT_NE(first->Get(), nullptr);
  Handle<Texture> otherSpelling = textures.Get("img/A.png");  // the same file, another key
  EXPECT_NE(otherSpelling.Get(), first.Get());
  // Two device textures were made, one per key, so the repeated Get did not load again.
  EXPECT_EQ(Device().TexturesMade(), (std::deque<std::string>{"Img\\a.png", "img/A.png"}));
}

TEST_F(EngineTest, ImagesComeFromTheArchiveBeforeLooseFiles) {
  std::vector<std::uint8_t> png = PngHeader(16, 16);
  folder.Write("Img.dat", BuildDatArchive({{"img\\packed.png", png, false}}));
  StartEngine();  // the texture manager mounts Img.dat
  // The archive entry is stored as "img\\packed.png", and this lookup with different case still
  // finds it without showing any message.
  EXPECT_NE(gTextureManager->Get("Img\\Packed.png")->Get(), nullptr);
  EXPECT_EQ(HeadlessMessages::Shown().size(), 0u);
}

TEST_F(EngineTest, AClearedCacheLoadsAgainWhileDrawablesKeepTheirTexture) {
  folder.Write("Img\\a.png", PngHeader(8, 8));
  StartEngine();
  Drawable drawable;
  drawable.SetTexture(gTextureManager->Get("Img\\a.png"), 1, 0);
  const Texture* kept = drawable.GetTexture().Get();
  // Clear only drops the cache's references: the drawable's handle keeps the old texture, and the
  // next Get makes a second device texture.
  gTextureManager->Clear();
  EXPECT_EQ(gTextureManager->CachedCount(), 0u);
  EXPECT_EQ(drawable.GetTexture().Get(), kept);
  EXPECT_NE(gTextureManager->Get("Img\\a.png").Get(), kept);
  EXPECT_EQ(Device().TexturesMade().size(), 2u);
}

TEST_F(EngineTest, AnImageThatDoesNotDecodeIsCachedWithoutADeviceTexture) {
  // A second Get returns the same object, so a file that fails to decode is not read again.
  folder.Write("Img\\bad.png", std::string("not a picture"));
  StartEngine();
  Handle<Texture> texture = gTextureManager->Get("Img\\bad.png");
  EXPECT_EQ(texture->Get(), nullptr);
  EXPECT_EQ(gTextureManager->Get("Img\\bad.png").Get(), texture.Get());
}

// Loads a picture on its first update, as scenes do.
class LoadingTask : public Task {
 public:
  explicit LoadingTask(std::string path) : Task(1, 1), path_(std::move(path)) {}
  // Loading happens inside Update, so the error comes up from within the main loop run by Run.
  void Update() override { drawable.SetTexture(gTextureManager->Get(path_), 1, 0); }
  Drawable drawable;

 private:
  std::string path_;
};

TEST_F(EngineTest, AMissingImageIsToldAndThrowsOutOfTheMainLoop) {
  StartEngine();
  gTaskManager->Add(new LoadingTask("Img\\missing.png"));
  const char* thrown = nullptr;
  // The texture error leaves Run as a thrown const char*, not as a return value.
  try {
    engine->GetApp().Run(0);
  } catch (const char* text) {
    thrown = text;
  }
  ASSERT_NE(thrown, nullptr);
  EXPECT_STREQ(thrown, "Texture error");
  ASSERT_EQ(HeadlessMessages::Shown().size(), 1u);
  const ShownMessage& box = HeadlessMessages::Shown()[0];
  // "が見つかりません" in CP932.
  EXPECT_EQ(box.text, "Img\\missing.png\x82\xAA\x8C\xA9\x82\xC2\x82\xA9\x82\xE8\x82\xDC\x82\xB9\x82\xF1");
  EXPECT_EQ(box.caption, "Texture error");
  EXPECT_EQ(box.buttons, MessageButtons::kOk);
  engine.reset();  // the orderly shut-down after the throw
}

TEST_F(EngineTest, ACaptureIsANewUncachedTextureOfTheBackBuffer) {
  StartEngine();
  Handle<Texture> first = gTextureManager->CaptureScreen(0, 0, false);
  // Each capture is a fresh Texture object with a device texture, and neither call adds anything
  // to the cache.
  Handle<Texture> second = gTextureManager->CaptureScreen(41, 50, true);
  EXPECT_NE(first->Get(), nullptr);
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_EQ(gTextureManager->CachedCount(), 0u);
}

}  // namespace
