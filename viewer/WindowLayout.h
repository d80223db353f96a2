#pragma once
// Where the main window's children go: the tab control on top, the info band
// of two panes below it, and the bottom bar with the path box and the two
// buttons; and where the two splitters between them can be grabbed.
enum PaneKind { kPaneNone = 0, kPaneText = 1, kPaneImage = 2 };

// What a pane shows for a plug-in: text when it has the pane's text export,
// else a picture when it has the image export, else nothing.
PaneKind PaneKindOf(bool hasTextExport, bool hasImageExport);

struct LayoutInput {
  int width = 0;  // client area
  int height = 0;
  int barHeight = 0;   // |height of font 1| + 8
  int infoWidth = 0;   // pane 1's width, x of the vertical splitter
  int infoHeight = 0;  // height of the info band
  PaneKind panes[2] = {kPaneNone, kPaneNone};
  bool hasEdit = false;  // the plug-in has an edit dialog
};

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct WindowLayout {
  Box tab;
  Box panes[2];  // text and image pane of each position share the box
  bool paneShown[2] = {false, false};
  Box pathBox;
  Box renameButton;
  Box editButton;  // placed only with an edit dialog
};

WindowLayout ComputeLayout(const LayoutInput& input);

bool HitVerticalSplitter(const LayoutInput& input, int x, int y);
bool HitHorizontalSplitter(const LayoutInput& input, int x, int y);

// The mouse over the two splitters: idle, armed (the mouse is captured over a
// splitter), dragging. The caller carries out what Mouse answers.
class SplitterDrag {
 public:
  enum Splitter { kVertical = 0, kHorizontal = 1 };
  enum Action {
    kNothing,
    kArm,        // capture the mouse, show the splitter's cursor
    kDisarm,     // release the mouse, arrow cursor
    kStartDrag,  // clip the cursor to the window
    kDrag,       // the input's split values changed: lay the window out again
    kEndDrag,    // lay out, release the mouse, unclip, arrow cursor
  };

  // leftButton: the left button is held; otherKeys: any other button or key
  // of the mouse message's key state. Dragging writes infoWidth or
  // infoHeight of input, unbounded (the ranges apply at the next start).
  Action Mouse(LayoutInput& input, bool leftButton, bool otherKeys, int x, int y);
  Splitter Which() const { return which_; }

 private:
  enum Mode { kIdle = 0, kDragging = 1, kArmed = 2 };
  Mode mode_ = kIdle;
  Splitter which_ = kVertical;
};

// An image pane's scroll position once the picture is larger than the pane:
// kept within 0 .. imageSize - clientSize; left alone while it fits.
int ClampScrollPosition(int position, int imageSize, int clientSize);
