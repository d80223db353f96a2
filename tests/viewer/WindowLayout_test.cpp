// The main window's layout table, the splitters and the image panes' scroll
// limits, as pure arithmetic.
#include "viewer/WindowLayout.h"

#include <gtest/gtest.h>

namespace {

// The window is 640 by 480 with a 20-pixel bottom bar, and the info panes are 320 wide and 180
// high.
LayoutInput Standard(PaneKind pane1, PaneKind pane2, bool hasEdit) {
  LayoutInput in;
  in.width = 640;
  in.height = 480;
  in.barHeight = 20;
  in.infoWidth = 320;
  in.infoHeight = 180;
  in.panes[0] = pane1;
  in.panes[1] = pane2;
  in.hasEdit = hasEdit;
  return in;
}

void ExpectBox(const Box& box, int x, int y, int width, int height) {
  EXPECT_EQ(box.x, x);
  EXPECT_EQ(box.y, y);
  EXPECT_EQ(box.width, width);
  EXPECT_EQ(box.height, height);
}

// Tab height is 480 - 20 - 180 - 8 = 272, leaving 4-pixel splitter gaps at y 272..275 and
// 456..459. The second pane starts at 320 + 4 = 324 and fills the remaining 316. The path box gets
// 640 minus the 100-pixel rename button.
TEST(WindowLayout, TwoTextPanesWithoutEditDialog) {
  WindowLayout layout = ComputeLayout(Standard(kPaneText, kPaneText, false));
  ExpectBox(layout.tab, 0, 0, 640, 272);
  ExpectBox(layout.panes[0], 0, 276, 320, 180);
  ExpectBox(layout.panes[1], 324, 276, 316, 180);
  EXPECT_TRUE(layout.paneShown[0] && layout.paneShown[1]);
  ExpectBox(layout.pathBox, 0, 460, 540, 20);
  ExpectBox(layout.renameButton, 540, 460, 100, 20);
}

// With the edit button taking the second pane's column from x 324, the path box shrinks to 320 - 4
// - 100 = 216. The rename button then sits at 220, ending at the splitter.
TEST(WindowLayout, EditDialogSplitsTheBottomBarAtThePaneBorder) {
  WindowLayout layout = ComputeLayout(Standard(kPaneText, kPaneImage, true));
  ExpectBox(layout.pathBox, 0, 460, 216, 20);
  ExpectBox(layout.renameButton, 220, 460, 100, 20);
  ExpectBox(layout.editButton, 324, 460, 316, 20);
}

// With no panes the tab keeps only one 4-pixel gap above the bar: 480 - 20 - 4 = 456. A single
// pane spans the full width.
TEST(WindowLayout, HiddenPanesGiveTheirRoom) {
  WindowLayout none = ComputeLayout(Standard(kPaneNone, kPaneNone, false));
  ExpectBox(none.tab, 0, 0, 640, 456);
  EXPECT_FALSE(none.paneShown[0] || none.paneShown[1]);

  WindowLayout second = ComputeLayout(Standard(kPaneNone, kPaneImage, false));
  ExpectBox(second.panes[1], 0, 276, 640, 180);
  EXPECT_FALSE(second.paneShown[0]);
  WindowLayout first = ComputeLayout(Standard(kPaneText, kPaneNone, false));
  ExpectBox(first.panes[0], 0, 276, 640, 180);
}

TEST(WindowLayout, PaneKindPrefersTextOverPicture) {
  EXPECT_EQ(PaneKindOf(true, true), kPaneText);
  EXPECT_EQ(PaneKindOf(false, true), kPaneImage);
  EXPECT_EQ(PaneKindOf(false, false), kPaneNone);
}

// The vertical zone covers x 320..324 from the pane top at y 276 down through the bar to 479. The
// horizontal zone covers y 272..275.
TEST(Splitters, HitZones) {
  LayoutInput both = Standard(kPaneText, kPaneText, false);
  EXPECT_TRUE(HitVerticalSplitter(both, 320, 276));
  EXPECT_TRUE(HitVerticalSplitter(both, 324, 479));
  EXPECT_FALSE(HitVerticalSplitter(both, 325, 300));
  EXPECT_FALSE(HitVerticalSplitter(both, 322, 275));
  EXPECT_FALSE(HitVerticalSplitter(both, 322, 480));
  EXPECT_TRUE(HitHorizontalSplitter(both, 5, 272));
  EXPECT_TRUE(HitHorizontalSplitter(both, 600, 275));
  EXPECT_FALSE(HitHorizontalSplitter(both, 5, 276));
  EXPECT_FALSE(HitHorizontalSplitter(both, 5, 271));

  // An edit dialog alone makes the vertical splitter a handle in the bar.
  LayoutInput editOnly = Standard(kPaneText, kPaneNone, true);
  EXPECT_FALSE(HitVerticalSplitter(editOnly, 322, 300));
  EXPECT_TRUE(HitVerticalSplitter(editOnly, 322, 460));
  EXPECT_FALSE(HitVerticalSplitter(Standard(kPaneText, kPaneNone, false), 322, 460));
  EXPECT_FALSE(HitHorizontalSplitter(Standard(kPaneNone, kPaneNone, true), 5, 272));
}

// Hovering with no button and no key arms a splitter, a press starts the drag, and moves set the
// border directly. The width becomes 5 with no minimum. The height is derived as 480 - 20 - 100 -
// 8 = 352.
TEST(Splitters, DragsMoveTheBordersUnbounded) {
  LayoutInput in = Standard(kPaneText, kPaneText, false);
  SplitterDrag drag;
  EXPECT_EQ(drag.Mouse(in, false, true, 322, 300), SplitterDrag::kNothing);  // a key held: not armed
  EXPECT_EQ(drag.Mouse(in, false, false, 322, 300), SplitterDrag::kArm);
  EXPECT_EQ(drag.Which(), SplitterDrag::kVertical);
  EXPECT_EQ(drag.Mouse(in, true, false, 322, 300), SplitterDrag::kStartDrag);
  EXPECT_EQ(drag.Mouse(in, true, false, 5, 300), SplitterDrag::kDrag);
  EXPECT_EQ(in.infoWidth, 5);
  EXPECT_EQ(drag.Mouse(in, false, false, 5, 300), SplitterDrag::kEndDrag);
  EXPECT_EQ(in.infoWidth, 5);

  EXPECT_EQ(drag.Mouse(in, false, false, 100, 273), SplitterDrag::kArm);
  EXPECT_EQ(drag.Which(), SplitterDrag::kHorizontal);
  EXPECT_EQ(drag.Mouse(in, true, false, 100, 273), SplitterDrag::kStartDrag);
  EXPECT_EQ(drag.Mouse(in, true, false, 100, 100), SplitterDrag::kDrag);
  EXPECT_EQ(in.infoHeight, 480 - 20 - 100 - 8);
}

// Moving within the zone, as at y 274, changes nothing. Leaving it reports kDisarm once, then
// kNothing.
TEST(Splitters, LeavingAnArmedSplitterDisarms) {
  LayoutInput in = Standard(kPaneText, kPaneText, false);
  SplitterDrag drag;
  ASSERT_EQ(drag.Mouse(in, false, false, 100, 273), SplitterDrag::kArm);
  EXPECT_EQ(drag.Mouse(in, false, false, 200, 274), SplitterDrag::kNothing);
  EXPECT_EQ(drag.Mouse(in, false, false, 200, 300), SplitterDrag::kDisarm);
  EXPECT_EQ(drag.Mouse(in, false, false, 200, 300), SplitterDrag::kNothing);
}

// The limit is 1000 - 300 = 700. Steps of 128 reach 640, and the next step stops at 700 instead of
// 768.
TEST(ImageScroll, PagesStopAtTheLastScreenful) {
  int position = 0;
  position = ClampScrollPosition(position + 128, 1000, 300);
  EXPECT_EQ(position, 128);
  for (int i = 0; i < 10; ++i) position = ClampScrollPosition(position + 128, 1000, 300);
  EXPECT_EQ(position, 700);
  EXPECT_EQ(ClampScrollPosition(-128, 1000, 300), 0);
  // A picture that fits keeps whatever position it had.
  EXPECT_EQ(ClampScrollPosition(50, 200, 300), 50);
}

}  // namespace
