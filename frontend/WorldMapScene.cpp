#include "frontend/WorldMapScene.h"

#include "engine/TextureManager.h"
#include "frontend/LivePad.h"

namespace {

enum Button { kUp = 0, kDown = 1, kOk = 4, kCancel = 5 };

// The stages a person can play from the stand-in map.
const StandInCell kStandInCells[] = {{0, 0, 0}};

}  // namespace

WorldMapScene::WorldMapScene() : pageQuad_(0.0f, 480.0f, 640.0f, 0.0f), pad_(LivePad()) {
  heading_.SetLayout(24.0f, 16.0f, BitmapText::kCentre);
  row_.SetLayout(16.0f, 10.0f, BitmapText::kLeft);
}

void WorldMapScene::Start(int slot) {
  page_.SetTexture(gTextureManager->Get("Img\\Map\\book0.png"), 0, 0);
  heading_.SetText("World map, save slot ");
  heading_.AppendNumber(slot + 1, 1, ' ');
  cells_.assign(std::begin(kStandInCells), std::end(kStandInCells));
}

void WorldMapScene::Update() {
  if (stage_) {
    stage_->Update();
    if (stage_->finished)
      stage_.Release();
    return;
  }
  if (pad_->IsPressed(kUp))
    selection_ = (selection_ + RowCount() - 1) % RowCount();
  if (pad_->IsPressed(kDown))
    selection_ = (selection_ + 1) % RowCount();
  if (pad_->IsPressed(kCancel) || (pad_->IsPressed(kOk) && selection_ == RowCount() - 1)) {
    done = 1;
    return;
  }
  if (pad_->IsPressed(kOk)) {
    const StandInCell& cell = cells_[static_cast<std::size_t>(selection_)];
    stage_.Reset(new StandInStage(cell.area, cell.column, cell.row));
    stage_->SetController(pad_);
    stage_->SetStartValues(300, 5, 0);
  }
}

void WorldMapScene::Draw() {
  if (stage_) {
    stage_->Draw();
    return;
  }
  page_.Draw(pageQuad_, 0, 0);
  heading_.Draw(320.0f, 400.0f, 0xFFFFFFFF, nullptr);
  for (int i = 0; i < RowCount(); ++i) {
    if (i + 1 < RowCount()) {
      const StandInCell& cell = cells_[static_cast<std::size_t>(i)];
      row_.SetText("Stand-in stage ");
      row_.AppendNumber(cell.area * 1000 + cell.column * 10 + cell.row, 4, '0');
    } else {
      row_.SetText("Back to title");
    }
    row_.Draw(200.0f, 300.0f - 24.0f * static_cast<float>(i), i == selection_ ? 0xFFFFFFAC : 0xFFFFFFFF, nullptr);
  }
}
