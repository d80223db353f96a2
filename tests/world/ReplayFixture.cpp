/*
 * Plays and checks a stage's kept replay in a StageRunner. ReadReplayInputs and WriteReplayBytes
 * pass the replay's bytes through one scratch file in the runner's folder so the game's own
 * ReplayFile reads and writes them. PlayReplay runs the recorded inputs through a ReplayPad until
 * the stage finishes or the inputs run out. It returns an outcome in the .expect form.
 * CheckFixture reads a fixture's .expect and .rpy, plays it, and gathers every mismatch as a
 * failure message with the command that records it again.
 */
#include "tests/world/ReplayFixture.h"

#include <stdexcept>

#include "engine/Handle.h"
#include "engine/PadFrame.h"
#include "engine/ReplayPad.h"
#include "tests/stage/ReplayHarness.h"

namespace {

// Updates before play starts (the load and the drop-in) are far fewer.
constexpr int kMostUpdatesBeforePlay = 2000;
// The one scratch path that ReadReplayInputs and WriteReplayBytes share in the runner's folder.
const char kScratch[] = "Replay\\QDV_Replay0000.rpy";

}  // namespace

ByteBuffer ReadReplayInputs(StageRunner& runner, const std::string& bytes, int stageId, ReplayFile& replay) {
  runner.folder.Write(kScratch, bytes);
  if (!replay.Load(kScratch)) throw std::runtime_error("not a replay file the game reads");
  // Cell as area * 1000 + column * 10 + row, in long long, e.g. area 0, column 1, row 0 is 10,
  // which must equal the stage id asked for.
  const long long cell = replay.area * 1000LL + replay.column * 10LL + replay.row;
  if (cell != stageId) throw std::runtime_error("the replay plays stage " + std::to_string(cell));
  return replay.GetInputs();
}

std::string WriteReplayBytes(StageRunner& runner, ReplayFile& replay) {
  // The Replay folder is made before saving, so the scratch file can be written into it.
  runner.folder.MakeFolder("Replay");
  if (!replay.Save(kScratch)) throw std::runtime_error("cannot write the replay");
  return runner.folder.ReadText(kScratch);
}

PlayedReplay PlayReplay(StageRunner& runner, int stageId, const ByteBuffer& inputs, bool draw) {
  Handle<ReplayPad> pad(new ReplayPad);
  pad->SetFrames(inputs);
  // The stage, then the pad, as the game's playback updates them.
  StageScene& scene = runner.Start(stageId, Handle<Controller>(pad), Handle<Controller>(), Handle<Controller>(pad));
  scene.SetStartValues(300, 5, 0);
  scene.SetReplayPlayback();
  PlayedReplay played;
  const std::uint32_t frames = inputs.Size() / kPadFrameBytes;
  // Recorded frame k is read by update k + 1 after the one that began play.
  std::uint32_t updatesInPlay = 0;
  // The state is taken after each update, before its frame is drawn.
  std::uint64_t hash = 0;
  // Ends when the stage finishes, when one update past the inputs has run, or after 2,000 updates
  // in which the pad never began playing.
  for (int before = 0; scene.finished == 0 && updatesInPlay <= frames && before < kMostUpdatesBeforePlay;) {
    runner.engine->Update();
    hash = StageStateHash(scene);
    if (draw) runner.engine->Draw();
    // Updates count as play from the first one the pad plays in, and as before-play until then.
    if (updatesInPlay > 0 || pad->IsPlaying())
      ++updatesInPlay;
    else
      ++before;
  }
  // The update that began play reads no recorded frame, so one is taken off, e.g. 942 updates in
  // play read 941 frames.
  played.framesRead = updatesInPlay == 0 ? 0 : updatesInPlay - 1;
  const GameState& state = scene.gameState;
  // frames is the recording's length, not how many were read, matching what .expect keeps.
  played.outcome = ReplayOutcome{stageId,
                                 frames,
                                 state.result,
                                 static_cast<std::uint32_t>(state.score),
                                 static_cast<std::uint32_t>(state.specialScore),
                                 state.lives,
                                 hash,
                                 scene.finished != 0};
  return played;
}

FixtureCheck CheckFixture(StageRunner& runner, const FixtureId& fixture, const std::string& folder, bool draw) {
  FixtureCheck check;
  std::optional<int> keptResult;
  ReplayFile replay(ReplayFile::kRead);
  ByteBuffer inputs;
  try {
    check.kept = ParseOutcome(ReadWholeFile(FixtureFile(folder, fixture, ".expect")), FixturePath(fixture, ".expect"));
    // Set only once the .expect parsed, so a failure reading .rpy still records with the kept
    // result, and a failed .expect prints "N" for a variant.
    keptResult = check.kept.result;
    inputs = ReadReplayInputs(runner, ReadWholeFile(FixtureFile(folder, fixture, ".rpy")), fixture.stageId, replay);
  } catch (const std::exception& e) {
    check.failures.push_back(std::string(e.what()) + "; record it: " + RecordCommand(fixture, keptResult));
    return check;
  }
  const PlayedReplay played = PlayReplay(runner, fixture.stageId, inputs, draw);
  std::string differences;
  for (const std::string& difference : OutcomeDifferences(check.kept, played.outcome))
    differences += "\n  " + difference;
  if (!differences.empty())
    check.failures.push_back(
        "the playback ended otherwise:" + differences + "\nif play was changed on purpose, record it again (" +
        RecordCommand(fixture, check.kept.result) + "), or when only the hash moved: " + RehashCommand(fixture));
  // The score the replay file itself stores must also match the .expect, separate from the score
  // that playback reaches.
  if (replay.score != check.kept.score)
    check.failures.push_back("the replay file's score is " + std::to_string(replay.score) + ", its .expect says " +
                             std::to_string(check.kept.score));
  return check;
}
