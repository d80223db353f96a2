#include "frontend/WorldMapScene.h"

#include "engine/MusicManager.h"
#include "frontend/LivePad.h"

namespace {

enum Button { kUp = 0, kDown = 1, kOk = 4, kCancel = 5 };

// The stages a person can play from the stand-in map: the stand-in stages
// 0099 and 1011, then one stage per background scene kind (0, 16, 48, 32,
// 64, 65, 33, 17, 80, 81, 82, 96, 97, 112). The end-to-end tests keep the
// same list (tests/e2e/game_screens.py).
const StandInCell kStandInCells[] = {{0, 9, 9}, {1, 1, 1}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0},
                                     {4, 0, 0}, {4, 1, 0}, {5, 0, 0}, {5, 1, 0}, {6, 0, 0}, {6, 1, 0},
                                     {6, 2, 0}, {6, 3, 0}, {6, 0, 1}, {7, 0, 0}};

// Along the top edge, above the drawing check's board and right of its
// button squares.
constexpr float kHeadingX = 180.0f;
constexpr float kRowsX = 360.0f;
constexpr float kTopRowY = 460.0f;
constexpr float kRowPitch = 18.0f;

}  // namespace

WorldMapScene::WorldMapScene() : page_(new StandInScene), pad_(LivePad()) {
  heading_.SetLayout(16.0f, 10.0f, BitmapText::kLeft);
  row_.SetLayout(16.0f, 10.0f, BitmapText::kLeft);
}

void WorldMapScene::Start(int slot) {
  heading_.SetText("World map, slot ");
  heading_.AppendNumber(slot + 1, 1, ' ');
  cells_.assign(std::begin(kStandInCells), std::end(kStandInCells));
}

void WorldMapScene::Leave() {
  if (gMusicManager != nullptr) gMusicManager->Stop();
  done = 1;
}

void WorldMapScene::Update() {
  if (stage_) {
    stage_->Update();
    if (stage_->finished) {
      pad_->End();
      stage_.Release();
    }
    return;
  }
  page_->Update();
  if (pad_->IsPressed(kUp))
    selection_ = (selection_ <= 0 ? RowCount() : selection_) - 1;          // from none or the first: the last
  if (pad_->IsPressed(kDown)) selection_ = (selection_ + 1) % RowCount();  // from none: the first
  if (pad_->IsPressed(kCancel) || (pad_->IsPressed(kOk) && selection_ == RowCount() - 1)) {
    Leave();
    return;
  }
  if (pad_->IsPressed(kOk) && selection_ >= 0) {
    const StandInCell& cell = cells_[static_cast<std::size_t>(selection_)];
    if (gMusicManager != nullptr) gMusicManager->Stop();
    stage_.Reset(new StageScene(cell.area, cell.column, cell.row));
    stage_->SetController(pad_);
    stage_->SetStartValues(300, 5, 0);
  }
}

void WorldMapScene::Draw() {
  if (stage_) {
    stage_->Draw();
    return;
  }
  page_->Draw();
  heading_.Draw(kHeadingX, kTopRowY, 0xFFFFFFFF, nullptr);
  for (int i = 0; i < RowCount(); ++i) {
    if (i + 1 < RowCount()) {
      const StandInCell& cell = cells_[static_cast<std::size_t>(i)];
      row_.SetText("Stand-in stage ");
      row_.AppendNumber(cell.area * 1000 + cell.column * 10 + cell.row, 4, '0');
    } else {
      row_.SetText("Back to title");
    }
    row_.Draw(kRowsX, kTopRowY - kRowPitch * static_cast<float>(i), i == selection_ ? 0xFFFFFFAC : 0xFFFFFFFF, nullptr);
  }
}
