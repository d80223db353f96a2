#include "frontend/TitleScene.h"

#include "engine/FolderListing.h"
#include "engine/TextureManager.h"
#include "frontend/LivePad.h"

namespace {

enum Button { kUp = 0, kDown = 1, kOk = 4, kCancel = 5 };

const char* const kRowTexts[TitleScene::kRows] = {"Kelvra 1", "Kelvra 2", "Kelvra 3", "Replay", "Exit"};
constexpr float kRowX = 200.0f;
constexpr float kRowY[TitleScene::kRows] = {240.0f, 218.0f, 196.0f, 152.0f, 130.0f};
constexpr std::uint32_t kSelectedColour = 0xFFFFFFAC;
constexpr std::uint32_t kTopOfEverything = 0xFFFFFFFFu;

}  // namespace

std::string NewestReplayPath() {
  NameSet names;
  ScanDiskFolder("Replay", names);
  // Names of one pattern sort by number (a fifth digit comes after 9999).
  std::string newest;
  for (const std::string& name : names) {
    bool isReplay = name.size() > 4 && name.compare(name.size() - 4, 4, ".rpy") == 0;
    if (isReplay && (name.size() > newest.size() || (name.size() == newest.size() && name > newest))) newest = name;
  }
  return newest;
}

TitleScene::TitleScene() : logoQuad_(0.0f, 460.0f, 640.0f, 300.0f), pad_(LivePad()) {
  logo_.SetTexture(gTextureManager->Get("Img\\TitleLogo.png"), 0, 0);
  for (int row = 0; row < kRows; ++row) {
    rows_[row].SetLayout(16.0f, 10.0f, BitmapText::kLeft);
    rows_[row].SetText(kRowTexts[row]);
  }
  cursor_.SetLayout(16.0f, 16.0f, BitmapText::kLeft);
  cursor_.SetChar(BitmapText::kBoxMark);
  help_.SetRect(30, 90, 610, 30);
  help_.SetFont(25, 400, "ＭＳ ゴシック");
  help_.SetColors(0xFFC0C0FF, 0xFF8080FF, 0xFF111111);
  help_.Render("上下で選んで、決定ボタンで始めます。\nキャンセルボタンで「Exit」へ。");
  transition_.Reset(new TransitionController(kTopOfEverything));
  transition_->Start(1, 40);
}

bool TitleScene::TransitionEnded() {
  transition_->Update();
  if (!transition_->IsDead()) return false;
  transition_.Release();
  return true;
}

void TitleScene::Update() {
  switch (state_) {
    case kOpening:
      if (TransitionEnded()) state_ = kMenu;
      break;
    case kMenu: UpdateMenu(); break;
    case kLeaving:
      if (TransitionEnded()) Leave();
      break;
  }
}

void TitleScene::UpdateMenu() {
  if (pad_->IsPressed(kUp)) selection_ = (selection_ + kRows - 1) % kRows;
  if (pad_->IsPressed(kDown)) selection_ = (selection_ + 1) % kRows;
  if (pad_->IsPressed(kOk)) {
    replayPath_ = selection_ == kReplayRow ? NewestReplayPath() : "";
    if (selection_ != kReplayRow || !replayPath_.empty()) {
      transition_.Reset(new TransitionController(kTopOfEverything));
      transition_->Start(0, 30);
      state_ = kLeaving;
      return;
    }
  }
  if (pad_->IsPressed(kCancel)) selection_ = kExitRow;
}

void TitleScene::Leave() {
  gTextureManager->Clear();
  result = selection_;
  done = 1;
}

void TitleScene::Draw() {
  logo_.Draw(logoQuad_, 0, 0);
  for (int row = 0; row < kRows; ++row)
    rows_[row].Draw(kRowX, kRowY[row], row == selection_ ? kSelectedColour : 0xFFFFFFFF, nullptr);
  cursor_.Draw(kRowX - 32.0f, kRowY[selection_], 0xFFFFFFFF, nullptr);
  help_.Draw(0xFFFFFFFF, nullptr);
  if (transition_) transition_->Draw();
}
