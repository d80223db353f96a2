/*
 * Checks the world map's square panel, whose old picture turns away and new one turns in over 30
 * ticks after a state change. Also checks the info panel, whose three text lines fade in over 15
 * ticks whenever a shown value changes. Both are drawn on the headless device and judged by the
 * textures and vertex colours of its draw calls.
 */
#include <gtest/gtest.h>

#include "frontend/MapInfoPanel.h"
#include "frontend/MapPanel.h"
#include "tests/frontend/FrontEndFixture.h"

namespace {

class MapPanelsTest : public FrontEndTest {
 protected:
  // The texture of each draw of one panel draw.
  std::vector<std::string> PanelDraws(MapPanel& panel) {
    // Starting a scene leaves only this panel's draws in the list.
    Device().BeginScene();
    panel.Draw();
    std::vector<std::string> textures;
    for (const DrawCall& call : Device().Draws()) textures.push_back(HeadlessRenderDevice::TextureOf(call));
    return textures;
  }
};

TEST_F(MapPanelsTest, AChangedCellTurnsTheOldPictureAwayAndTheNewOneIn) {
  // Counters 30 to 16 belong to the old picture and 15 to 1 to the new one. The angle is 0 at 30
  // and at 0, and jumps from 955 at 16 to -1024 at 15.
  EXPECT_EQ(0, MapPanel::TurnAngle(30));
  EXPECT_EQ(955, MapPanel::TurnAngle(16));
  EXPECT_EQ(-1024, MapPanel::TurnAngle(15));
  EXPECT_EQ(-68, MapPanel::TurnAngle(1));
  EXPECT_EQ(0, MapPanel::TurnAngle(0));

  MapPanel panel(1);
  panel.SetPosition(220, 165);
  panel.SetPageTexture(gTextureManager->Get("Img\\Map\\bookForest.png"));
  const std::string one = "Img\\Map\\MapPanel1.png";
  const std::string two = "Img\\Map\\MapPanel2.png";
  EXPECT_EQ(std::vector<std::string>{one}, PanelDraws(panel));
  panel.SetState(2);
  // While turning, each panel draw makes three draws: one untextured, the page, and the picture
  // for the current half. After the 30th tick only the new picture is drawn.
  for (int c = 30; c >= 1; --c) {
    SCOPED_TRACE(c);
    ASSERT_EQ(c, panel.changeCounter);
    const std::vector<std::string> expected = {"", "Img\\Map\\bookForest.png", c > 15 ? one : two};
    EXPECT_EQ(expected, PanelDraws(panel));
    panel.Tick();
  }
  EXPECT_EQ(std::vector<std::string>{two}, PanelDraws(panel));
  panel.Tick();
  // A further tick leaves the counter at 0 rather than going below it.
  EXPECT_EQ(0, panel.changeCounter);
  // The page piece shows the page under the square.
  EXPECT_FLOAT_EQ(188.0f / 640.0f, panel.pageSprite.texRect.left);
  EXPECT_FLOAT_EQ((480.0f - 197.0f) / 480.0f, panel.pageSprite.texRect.top);
}

TEST_F(MapPanelsTest, TheInfoPanelNamesTheCellAndFadesInOnEveryChange) {
  MapInfoPanel panel;
  panel.Init(3, 2, 1, 1234, 100);
  // The area line does not show the arguments verbatim: 3, 2, 1 give 3-2-3, and 0, 0, 0 further
  // down give 0-1-1.
  EXPECT_EQ("Area : 3-2-3", panel.line1.Text());
  EXPECT_EQ("HighScore :   1234", panel.line2.Text());
  EXPECT_EQ("SpecialScore :100", panel.line3.Text());
  EXPECT_EQ(15, panel.fade);
  // The text alpha is (15 - fade) times 0x11: 0 at fade 15, 0x11 at 14 and 0xFF at 0.
  EXPECT_EQ(0x00FFFFFFu, panel.TextColour(0xFFFFFF));
  // Twenty ticks still stop the fade at 0.
  for (int i = 0; i < 20; ++i) panel.Tick();
  EXPECT_EQ(0, panel.fade);

  auto textColours = [this, &panel] {
    Device().BeginScene();
    panel.Draw();
    std::vector<std::uint32_t> colours;
    for (const DrawCall& call : Device().Draws()) colours.push_back(Device().VerticesOf(call)[0].colour);
    return colours;
  };
  std::vector<std::uint32_t> colours = textColours();
  EXPECT_EQ(0x77000000u, colours.front());
  EXPECT_EQ(0xFFFFFFAAu, colours.back());  // the special score's last digit

  // The fade restarts only when a shown value changes.
  panel.Show(3, 2, 1, 1234, 100);  // nothing changed
  EXPECT_EQ(0, panel.fade);
  panel.Show(3, 2, 1, 1234, 99);
  EXPECT_EQ(15, panel.fade);
  EXPECT_EQ("SpecialScore : 99", panel.line3.Text());
  for (int i = 0; i < 15; ++i) panel.Tick();
  EXPECT_EQ(0xFFFFFFFFu, textColours().back());
  panel.Show(0, 0, 0, 1234, 99);
  EXPECT_EQ("Area : 0-1-1", panel.line1.Text());
  EXPECT_EQ(15, panel.fade);
  panel.Tick();
  EXPECT_EQ(0x11FFFFFFu, panel.TextColour(0xFFFFFF));
  panel.RestartFade();
  EXPECT_EQ(15, panel.fade);
}

}  // namespace
