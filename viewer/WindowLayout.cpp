/*
 * Derives every child window's box from one LayoutInput. The tab fills the top, and the info
 * band's one or two panes sit a gap below it. The bar's path box and buttons take the last
 * barHeight pixels. The splitter hit tests use the same arithmetic, so a grab lands on the gaps
 * that ComputeLayout leaves. SplitterDrag turns mouse messages into actions and writes the new
 * split back into the input for the next layout.
 */
#include "viewer/WindowLayout.h"

namespace {

// Gap between the bands and between the panes, in pixels.
constexpr int kGap = 4;
constexpr int kRenameButtonWidth = 100;

bool AnyPane(const LayoutInput& in) { return in.panes[0] != kPaneNone || in.panes[1] != kPaneNone; }
bool BothPanes(const LayoutInput& in) { return in.panes[0] != kPaneNone && in.panes[1] != kPaneNone; }

}  // namespace

PaneKind PaneKindOf(bool hasTextExport, bool hasImageExport) {
  if (hasTextExport) return kPaneText;
  return hasImageExport ? kPaneImage : kPaneNone;
}

WindowLayout ComputeLayout(const LayoutInput& in) {
  WindowLayout out;
  const int barTop = in.height - in.barHeight;
  const int iw = in.infoWidth;
  // Example: width 800, height 600, barHeight 24, infoHeight 100 and a pane. Then barTop is 576
  // and the tab is 468 high. A 4-pixel gap follows, then the panes at y 472, which end at 572, 4
  // pixels above the bar.
  out.tab = {0, 0, in.width, AnyPane(in) ? barTop - in.infoHeight - 2 * kGap : barTop - kGap};

  const int paneTop = barTop - in.infoHeight - kGap;
  if (in.panes[0] != kPaneNone) {
    out.panes[0] = {0, paneTop, in.panes[1] != kPaneNone ? iw : in.width, in.infoHeight};
  }
  if (in.panes[1] != kPaneNone) {
    // With infoWidth 300 and both panes, pane 1 is {0,472,300,100} and pane 2 is
    // {304,472,496,100}. The vertical gap is x 300..304.
    out.panes[1] = in.panes[0] != kPaneNone ? Box{iw + kGap, paneTop, in.width - (iw + kGap), in.infoHeight}
                                            : Box{0, paneTop, in.width, in.infoHeight};
  }
  for (int i = 0; i < 2; ++i) out.paneShown[i] = in.panes[i] != kPaneNone;

  // With an edit dialog and infoWidth 300, rename sits at x 200 and the path box is 196 wide.
  // Without one, both share the full width and rename is at width - 100.
  const int renameX = in.hasEdit ? iw - kRenameButtonWidth : in.width - kRenameButtonWidth;
  out.pathBox = {0, barTop, in.hasEdit ? iw - kRenameButtonWidth - kGap : in.width - kRenameButtonWidth, in.barHeight};
  out.renameButton = {renameX, barTop, kRenameButtonWidth, in.barHeight};
  if (in.hasEdit) out.editButton = {iw + kGap, barTop, in.width - (iw + kGap), in.barHeight};
  return out;
}

bool HitVerticalSplitter(const LayoutInput& in, int x, int y) {
  if (!BothPanes(in) && !in.hasEdit) return false;
  // Both ends are inclusive, so x 300 through 304 hits when infoWidth is 300.
  if (x < in.infoWidth || x > in.infoWidth + kGap) return false;
  const int barTop = in.height - in.barHeight;
  // The grab area starts at the pane band when both panes show, else only at the bar.
  const int top = BothPanes(in) ? barTop - in.infoHeight - kGap : barTop;
  return top <= y && y < in.height;
}

bool HitHorizontalSplitter(const LayoutInput& in, int, int y) {
  if (!AnyPane(in)) return false;
  const int barTop = in.height - in.barHeight;
  // Only the gap rows above the panes hit. In the example above, that is 468 <= y < 472.
  return barTop - in.infoHeight - 2 * kGap <= y && y < barTop - in.infoHeight - kGap;
}

SplitterDrag::Action SplitterDrag::Mouse(LayoutInput& in, bool leftButton, bool otherKeys, int x, int y) {
  switch (mode_) {
    case kIdle:
      // Arms only while no button or key is held, so a press that starts elsewhere never grabs a
      // splitter.
      if (leftButton || otherKeys) return kNothing;
      if (HitVerticalSplitter(in, x, y)) {
        which_ = kVertical;
      } else if (HitHorizontalSplitter(in, x, y)) {
        which_ = kHorizontal;
      } else {
        return kNothing;
      }
      mode_ = kArmed;
      return kArm;
    case kArmed: {
      if (leftButton) {
        mode_ = kDragging;
        return kStartDrag;
      }
      // Staying over the same splitter keeps the mouse captured. Leaving it disarms.
      bool over = which_ == kVertical ? HitVerticalSplitter(in, x, y) : HitHorizontalSplitter(in, x, y);
      if (over) return kNothing;
      mode_ = kIdle;
      return kDisarm;
    }
    case kDragging:
      if (which_ == kHorizontal) {
        // This inverts the tab height formula. Releasing at y 468 in the example gives infoHeight
        // 600 - 24 - 468 - 8 = 100.
        in.infoHeight = in.height - in.barHeight - y - 2 * kGap;
      } else {
        in.infoWidth = x;
      }
      // The release message still moves the split before kEndDrag is returned.
      if (leftButton) return kDrag;
      mode_ = kIdle;
      return kEndDrag;
  }
  return kNothing;
}

int ClampScrollPosition(int position, int imageSize, int clientSize) {
  if (imageSize <= clientSize) return position;
  if (position < 0) return 0;
  // Example: image 1000 and client 400 turn 700 into 600 and -5 into 0.
  return position > imageSize - clientSize ? imageSize - clientSize : position;
}
