/*
 * Runs the title screen as a state machine that Update advances and Draw shows each frame. A wipe
 * opens it into the menu of save slots, Replay and Exit. A slot or Exit starts a fade that ends in
 * Leave. Replay opens the replay list or a no-replay notice, and OK on the list starts a fade of
 * its own. Slot texts come from the heads of the save files, read once at construction. The replay
 * list is scanned on its first opening and kept. counter spins the cursor orb.
 */
#include "frontend/TitleScene.h"

#include <vector>

#include "engine/DataFile.h"
#include "engine/FrameTimer.h"
#include "engine/MersenneTwister.h"
#include "engine/MusicManager.h"
#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "frontend/LivePad.h"
#include "frontend/WorldMapScene.h"

namespace {

enum Button { kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kOk = 4, kCancel = 5 };

constexpr std::uint32_t kTopOfEverything = 0xFFFFFFFFu;  // draw order -1
constexpr int kWipe = 1;
constexpr int kFade = 0;
constexpr int kWipeFrames = 40;
constexpr int kFadeFrames = 90;
constexpr int kLastBackdropKind = 8;  // the stage background kinds 0 to 8
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kSelected = 0xFFFFFFAC;
constexpr float kRowX = 200.0f;
constexpr float kRowY[TitleScene::kRows] = {240.0f, 218.0f, 196.0f, 152.0f, 130.0f};
// 6.67 repeats across 640 pixels make each repeat 96 pixels wide; with u advancing 1/48 per draw,
// the ground scrolls 2 pixels a frame.
constexpr float kGroundRepeats = 6.6666665f;
constexpr int kOrbTurnPerFrame = 64;
constexpr int kVersionTurn = 100;
const char kListHeader[] = "Player      Date         Stage     Score   SpecialScore";

void SetPicture(Drawable& drawable, const std::string& path) { drawable.SetTexture(gTextureManager->Get(path), 0, 0); }

// Slot 0 with a total of 12345 reads "Kelvra 1 ...   12345  " followed by '@' or a blank for each
// area; a total of eight or more digits gets no padding.
std::string SlotRowText(int slot, bool empty, std::uint32_t total, const std::uint8_t complete[]) {
  std::string text = "Kelvra " + std::to_string(slot + 1) + " ...";
  if (empty) return text + "   Empty";
  const std::string digits = std::to_string(total);
  text += std::string(digits.size() < 8 ? 8 - digits.size() : 0, ' ') + digits + "  ";
  for (int area = 0; area < TitleScene::kAreas; ++area) text += complete[area] != 0 ? '@' : ' ';
  return text;
}

}  // namespace

TitleScene::TitleScene()
    : logoQuad(0.0f, 460.0f, 640.0f, 300.0f),
      pad(LivePad()),
      background(new BackgroundHolder),
      groundQuad(0.0f, 64.0f, 640.0f, 0.0f),
      runnerQuad(288.0f, 128.0f, 352.0f, 64.0f),
      versionQuad(480.0f, 74.0f, 628.8f, 20.0f),
      noReplayQuad(192.0f, 250.0f, 448.0f, 186.0f) {
  SetPicture(logo, "Img\\TitleLogo.png");
  transition.Reset(new TransitionController(kTopOfEverything));
  // kOpening waits for this 40-frame wipe to die before showing the menu.
  transition->Start(kWipe, kWipeFrames);
  gMusicManager->Play("Music\\qdvTitle.ogg");
  // The backdrop only: nothing replayed depends on this generator.
  MersenneTwister backdropChoice(gFrameTimer->Now());
  background->step = 1;
  // The generator is seeded from the clock, so the backdrop kind can differ from run to run.
  background->Create(backdropChoice.NextInt(kLastBackdropKind, 0), 0);
  ReadSlots();
  for (int row = 0; row < kRows; ++row) rows[row].SetLayout(16.0f, 10.0f, BitmapText::kLeft);
  for (int slot = 0; slot < kSlots; ++slot)
    rows[slot].SetText(SlotRowText(slot, slotEmpty[slot] != 0, slotTotal[slot], slotComplete[slot]));
  rows[kReplayRow].SetText("Replay");
  rows[kExitRow].SetText("Exit");
  listHeader_.SetLayout(16.0f, 10.0f, BitmapText::kLeft);
  listHeader_.SetText(kListHeader);
  listLine_.SetLayout(16.0f, 10.0f, BitmapText::kLeft);
  ground.SetTexture(gTextureManager->Get("Img\\Field\\cliff_grass.png"), 1, 0);
  for (int frame = 0; frame < kRunnerFrames; ++frame)
    SetPicture(runner[frame], "Img\\Kelvra\\b_dash" + std::to_string(frame + 1) + ".png");
  SetPicture(version, "Img\\ver100.png");
  // Turned once here, in place; DrawBackdrop then draws it as it stands.
  versionQuad.Rotated(versionQuad, kVersionTurn, true);
  SetPicture(cursorOrb, "Img\\Item\\onmyoudama.png");
  SetPicture(cursorShadow, "Img\\Item\\onmyoukage.png");
  SetPicture(noReplay, "Img\\System\\NoValidFileIsFound.png");
}

void TitleScene::ReadSlots() {
  for (int slot = 0; slot < kSlots; ++slot) {
    DataFile save;
    std::string magic;
    slotEmpty[slot] = 1;
    // A slot stays empty when its file will not open, or when its first string is empty or is not
    // the save magic. After the magic come a version (read but not used), the total and one byte
    // per area.
    if (save.Open(WorldMapScene::SavePathOf(slot), true) != 0) continue;
    if (save.ReadString(magic) == 0 || magic != WorldMapScene::kSaveMagic) continue;
    slotEmpty[slot] = 0;
    std::uint32_t fileVersion = 0;
    save.ReadU32(fileVersion);
    save.ReadU32(slotTotal[slot]);
    for (std::uint8_t& complete : slotComplete[slot]) save.ReadU8(complete);
  }
}

std::string TitleScene::GetSelectedReplayPath() const {
  // Empty when the list holds no rows or listRow lies outside them.
  if (listRow < 0 || static_cast<std::size_t>(listRow) >= replayRows.size()) return std::string();
  return replayRows[static_cast<std::size_t>(listRow)]->path;
}

bool TitleScene::TransitionEnded() {
  // Returns true only in the frame the transition dies, and frees it so that Draw stops drawing
  // it.
  transition->Update();
  if (!transition->IsDead()) return false;
  transition.Release();
  return true;
}

void TitleScene::Update() {
  background->Update();
  ++counter;
  switch (state) {
    case kOpening:
      if (TransitionEnded()) {
        counter = 0;
        state = kMenu;
      }
      break;
    case kMenu: UpdateMenu(); break;
    case kLeaving:
    case kLeavingForPlayback:
      if (TransitionEnded()) Leave();
      break;
    case kReplayList: UpdateList(); break;
    case kNoReplay:
      if (pad->IsPressed(kOk)) state = kMenu;
      break;
  }
}

void TitleScene::StartLeaving(int leavingState) {
  transition.Reset(new TransitionController(kTopOfEverything));
  transition->Start(kFade, kFadeFrames);
  counter = 0;
  state = leavingState;
}

void TitleScene::UpdateMenu() {
  // Adding kRows - 1 steps up with wraparound, so up from row 0 selects row 4, the last one.
  if (pad->IsPressed(kUp)) selection = (selection + kRows - 1) % kRows;
  if (pad->IsPressed(kDown)) selection = (selection + 1) % kRows;
  if (pad->IsPressed(kOk)) {
    gSoundManager->Play("Sound\\OK.wav");
    if (selection == kReplayRow)
      OpenReplayList();
    else
      StartLeaving(kLeaving);
    return;  // cancel in the same frame must not turn the choice into Exit
  }
  // Cancel only moves the cursor to Exit; OK must still choose it.
  if (pad->IsPressed(kCancel)) selection = kExitRow;
}

void TitleScene::OpenReplayList() {
  counter = 0;
  // Scanned and loaded only while empty, so later openings reuse the first result; with files
  // present but none valid, the load is retried at each opening.
  if (replayNames.empty()) ScanDiskFolder("Replay", replayNames);
  if (replayRows.empty()) replayRows = LoadReplayRows(std::vector<std::string>(replayNames.begin(), replayNames.end()));
  if (replayRows.empty()) {
    state = kNoReplay;
    return;
  }
  // Each opening starts sorted by name, with the cursor on the first row.
  SortReplayRows(replayRows, ReplayListEntry::kName);
  listRow = 0;
  sortKey = ReplayListEntry::kName;
  state = kReplayList;
}

void TitleScene::UpdateList() {
  if (pad->IsPressed(kUp) && listRow > 0) --listRow;
  if (pad->IsPressed(kDown) && static_cast<std::size_t>(listRow) + 1 < replayRows.size()) ++listRow;
  const int previousKey = sortKey;
  // Keys move from kName to kSpecial without wraparound.
  if (pad->IsPressed(kLeft) && sortKey > 0) --sortKey;
  if (pad->IsPressed(kRight) && sortKey < ReplayListEntry::kKeys - 1) ++sortKey;
  // The row index stays: the cursor keeps its place, not its file.
  if (sortKey != previousKey) SortReplayRows(replayRows, sortKey);
  if (pad->IsPressed(kOk)) {
    gSoundManager->Play("Sound\\OK.wav");
    StartLeaving(kLeavingForPlayback);
    return;  // as on the menu: cancel in the same frame must not undo the choice
  }
  // Back to the menu; the rows keep their order until the next opening sorts them again.
  if (pad->IsPressed(kCancel)) state = kMenu;
}

void TitleScene::Leave() {
  gMusicManager->Stop();
  gMusicManager->ClearPreloaded();
  gTextureManager->Clear();
  done = 1;
}

void TitleScene::Draw() {
  DrawBackdrop();
  switch (state) {
    case kMenu:
    case kLeaving: DrawMenu(); break;
    case kReplayList:
    case kLeavingForPlayback: DrawList(); break;
    case kNoReplay: noReplay.Draw(noReplayQuad, 0, 0); break;
    default: break;
  }
  if (transition) transition->Draw();
}

void TitleScene::DrawBackdrop() {
  background->Draw();
  const float u = static_cast<float>(drawCount) / 48.0f;
  groundQuad.texRect = {u, 0.0f, u + kGroundRepeats, 1.0f};
  ground.Draw(groundQuad, 0, 0);
  ++drawCount;
  // The runner moves to its next frame every fourth draw.
  if (drawCount % 4 == 0) runnerFrame = (runnerFrame + 1) % kRunnerFrames;
  version.Draw(versionQuad, 0, 0);
  runner[runnerFrame].Draw(runnerQuad, 0, 0);
  logo.Draw(logoQuad, 0, 0);
}

void TitleScene::DrawCursor(float left, float top) {
  Sprite square(left, top, left + 32.0f, top - 32.0f);
  Sprite turned;
  cursorOrb.Draw(square.Rotated(turned, counter * kOrbTurnPerFrame, false), 0, 0);
  // The shadow is drawn after the orb and without the turn, so it lies over the orb.
  cursorShadow.Draw(square, 0, 0);
}

void TitleScene::DrawMenu() {
  for (int row = 0; row < kRows; ++row)
    rows[row].Draw(kRowX, kRowY[row], row == selection ? kSelected : kWhite, nullptr);
  // A gap stands before "Replay".
  const int place = selection + (selection >= kReplayRow ? 1 : 0);
  // Rows are 22 apart, and the gap adds one step from Replay on: selection 0 puts the cursor's top
  // at 264, 24 above that row's y of 240.
  DrawCursor(152.0f, 248.0f - 22.0f * static_cast<float>(place) + 16.0f);
}

void TitleScene::DrawList() {
  listHeader_.Draw(34.0f, 260.0f, 0xFFFFCCCC, nullptr);
  // Shows up to five rows, two above and two below the cursor, whose row stays on the line at y
  // 200.
  for (int i = listRow - 2; i <= listRow + 2; ++i) {
    if (i < 0 || static_cast<std::size_t>(i) >= replayRows.size()) continue;
    listLine_.SetText(replayRows[static_cast<std::size_t>(i)]->Line());
    listLine_.Draw(50.0f, 200.0f - static_cast<float>(i - listRow) * 20.0f, i == listRow ? kSelected : kWhite, nullptr);
  }
  DrawCursor(14.0f, 224.0f);
}
