/*
 * Hashes a stage scene's whole play state into one number and drives live and recorded runs of a
 * stage, so that two runs can be compared update by update. StageStateHash walks the scene flags,
 * the game state, the player, every area's scene, actors, items, bullets and blocks, and then the
 * live random generators, with helpers that add extra fields for each concrete type they
 * recognise. PlayLive turns each frame's buttons into headless key presses, while PlayBack feeds a
 * recording through a ReplayPad. Both give the scene a BeginCounter around the pad, and Run reads
 * its count to start and restart the list of hashes. FirstDifference finds where two runs first
 * part.
 */
#include "tests/stage/ReplayHarness.h"

#include <algorithm>

#include "actors/ArcBullet.h"
#include "actors/BriselAcidBullet.h"
#include "actors/BroomItem.h"
#include "actors/DragonBullet.h"
#include "actors/FallingLift.h"
#include "actors/GoalFigure.h"
#include "actors/LaserBeam.h"
#include "actors/MeatItem.h"
#include "actors/MidpointFlag.h"
#include "actors/MovingLift.h"
#include "actors/OrbBullet.h"
#include "actors/OrbItem.h"
#include "actors/SplitBullet.h"
#include "actors/StarItem.h"
#include "bosses/BlackoutScene.h"
#include "bosses/BriselScene.h"
#include "bosses/ChronelTimeStopScene.h"
#include "bosses/EndingScene.h"
#include "bosses/StagedScene.h"
#include "engine/InputManager.h"
#include "engine/ReplayPad.h"
#include "engine/headless/HeadlessInput.h"
#include "stage/BoltBlock.h"
#include "stage/EventRunner.h"
#include "stage/PlayerShot.h"
#include "tests/stage/BossHash.h"
#include "tests/stage/KedamaHash.h"
#include "tests/stage/StateHasher.h"

namespace {

// Covers the box, previous box, speeds, form, timers, chain values and the current frame of seven
// of the player's animations; the carried object and the saved input are hashed only as present or
// absent, not by content.
void AddPlayer(StateHasher& h, const Player& p) {
  h.Add(p.left, p.top, p.right, p.bottom, p.height, p.width);
  h.Add(p.prevLeft, p.prevTop, p.prevRight, p.prevBottom, p.rideOffsetX, p.rideOffsetY);
  h.Add(p.grip, p.state, p.form, p.savedForm, p.darkTimer, p.facing, p.crouching);
  h.Add(p.vx, p.vy, p.rideVx, p.rideVy, p.mode, p.ride.IsAlive(), p.jumpHold);
  h.Add(p.pMeter, p.prevPMeter, p.flightTimer, p.invincibility, p.hoverCount, p.hoverLift);
  h.Add(p.attackTimer, p.attackActive, p.orbPose, static_cast<bool>(p.carried));
  h.Add(p.stompChain.value, p.contactChain.value, p.itemChain.value);
  h.Add(p.brakeSoundOn, p.dashCountdown, p.glideStep, p.visible, p.shotButton, p.slowButton);
  h.Add(static_cast<bool>(p.savedInput));  // frozen
  const PlayerPictures& pictures = p.pictures;
  h.Add(pictures.normal.run.at.Index(), pictures.orb.spin.at.Index(), pictures.broom.carryRun.at.Index(),
        pictures.hover.at.Index(), pictures.flight.at.Index(), pictures.fullGaugeRun.at.Index(),
        pictures.darkRun.at.Index());
}

void AddPicture(StateHasher& h, const EventPicture& picture) {
  h.Add(picture.activeRamp, picture.active, picture.alpha, picture.slideRamp, picture.shown);
  // Only the left texture coordinate and whether a texture is loaded are added, not the texture
  // itself.
  h.Add(picture.quad.texRect.left, picture.picture.GetTexture().Get() != nullptr);
}

void AddScript(StateHasher& h, const EventScript& script) {
  h.Add(script.wait, script.ended, script.started, script.dead);
  // When a window exists, both pictures and the file are dereferenced unchecked, so they must be
  // set whenever the window is.
  if (!script.window) return;
  AddPicture(h, *script.rightPicture);
  AddPicture(h, *script.leftPicture);
  h.Add(script.window->fadeCount, script.window->alpha, script.file->Position());
}

// A staged scene's timeline, its transition and its script.
void AddStagedScene(StateHasher& h, const StagedScene& scene) {
  h.Add(scene.stage, scene.stageCounter, scene.imagesChosen, scene.transition.Held());
  // The controller may be absent; its state is added only when there is one.
  if (const TransitionController* t = scene.transition.controller.Get())
    h.Add(t->IsActive(), t->Count(), t->Duration(), t->dead);
  h.Add(static_cast<bool>(scene.script));
  if (scene.script) AddScript(h, *scene.script);
}

// The ending's walk-in, course clear and picture show.
void AddEnding(StateHasher& h, const EndingScene& ending) {
  h.Add(ending.arrived, ending.okLeft, ending.ringPosition, ending.backgroundsShown, ending.pictureFrames);
  h.Add(ending.curtainEdge, ending.runnerFrame, ending.libraneFrame, static_cast<bool>(ending.courseClear));
  // The course-clear fields are added only when it exists, after its presence flag.
  if (ending.courseClear) h.Add(ending.courseClear->phase, ending.courseClear->frameCounter, ending.courseClear->done);
}

// The scene of a slot; of a runner its steps and its script's progress.
void AddScene(StateHasher& h, const Handle<EventScene>& scene) {
  // The presence flag is added first, so an empty slot still leaves a mark in the hash.
  h.Add(static_cast<bool>(scene));
  if (!scene) return;
  h.Add(scene->finished);
  // Every type test is a separate if rather than an else-if, so a scene of a type derived from
  // several of these adds each part.
  if (const auto* blackout = dynamic_cast<const BlackoutScene*>(scene.Get()))
    h.Add(blackout->flag, blackout->frameCounter);
  if (const auto* staged = dynamic_cast<const StagedScene*>(scene.Get())) AddStagedScene(h, *staged);
  if (const auto* tongue = dynamic_cast<const BriselScene*>(scene.Get())) h.Add(tongue->pictureX, tongue->pictureY);
  // Added for every scene, whatever its type.
  AddBossSceneState(h, *scene);
  if (const auto* stop = dynamic_cast<const ChronelTimeStopScene*>(scene.Get()))
    h.Add(stop->frameCounter, stop->knives.size(), stop->walk, stop->interval);

  if (const auto* ending = dynamic_cast<const EndingScene*>(scene.Get())) AddEnding(h, *ending);
  const auto* runner = dynamic_cast<const EventRunner*>(scene.Get());
  if (runner == nullptr) return;
  h.Add(runner->step, runner->count);
  // The runner's script is dereferenced unchecked, so an EventRunner must always have one.
  AddScript(h, *runner->script);
}

// --- Stars, the mid-point flag, goal figures, lifts, bullets and the
// stage's random generators ---

void AddLift(StateHasher& h, const Lift& lift) {
  h.Add(lift.left, lift.top, lift.right, lift.bottom, lift.width, lift.height);
  h.Add(lift.prevLeft, lift.prevTop, lift.prevRight, lift.prevBottom, lift.landingBlocked);
  // The falling and moving extras are added on top of the box shared by all lifts.
  if (const auto* falling = dynamic_cast<const FallingLift*>(&lift)) h.Add(falling->fallSpeed);
  if (const auto* moving = dynamic_cast<const MovingLift*>(&lift))
    h.Add(moving->angle, moving->speed, moving->mode, moving->frameCounter);
}

// The type tests are independent; an actor of none of these types adds nothing here.
void AddCollectibleOrLift(StateHasher& h, const Actor& actor) {
  if (const auto* lift = dynamic_cast<const Lift*>(&actor)) AddLift(h, *lift);
  if (const auto* star = dynamic_cast<const StarItem*>(&actor)) {
    h.Add(star->left, star->top, star->right, star->bottom, star->fadeCounter, star->tick);
    h.Add(star->frame.Index(), star->available);
  }
  if (const auto* flag = dynamic_cast<const MidpointFlag*>(&actor)) {
    h.Add(flag->left, flag->top, flag->right, flag->bottom, flag->available, flag->frameCounter);
    h.Add(flag->fadeCounter, flag->colour.argb);
  }
  if (const auto* goal = dynamic_cast<const GoalFigure*>(&actor))
    h.Add(goal->left, goal->top, goal->right, goal->bottom, goal->kind, goal->frameCounter, goal->visible);
}

// Every bullet adds its box and dead flag; the ImageBullet fields follow for any bullet derived
// from it, then the fields of its own type.
void AddBullet(StateHasher& h, const Bullet& b) {
  h.Add(b.left, b.top, b.right, b.bottom, b.width, b.height, b.dead);
  if (const auto* image = dynamic_cast<const ImageBullet*>(&b)) {
    h.Add(image->vx, image->vy, image->drawWidth, image->drawHeight, image->colour, image->heading);
    h.Add(image->flip, image->spin, image->frameCounter);
  }
  if (const auto* orb = dynamic_cast<const OrbBullet*>(&b)) h.Add(orb->turned);
  if (const auto* arc = dynamic_cast<const ArcBullet*>(&b)) h.Add(arc->gravity, arc->spinStep);
  if (const auto* acid = dynamic_cast<const BriselAcidBullet*>(&b))
    h.Add(acid->mode, acid->vx, acid->vy, acid->spinAngle);
  if (const auto* dragon = dynamic_cast<const DragonBullet*>(&b))
    h.Add(dragon->growthSpeed, dragon->extent, dragon->anchorX, dragon->anchorY, dragon->heading);
  if (const auto* laser = dynamic_cast<const LaserBeam*>(&b)) {
    h.Add(laser->started, laser->originX, laser->originY, laser->startX, laser->endX, laser->startY, laser->endY);
    h.Add(laser->startOffset, laser->thickness, laser->angle, laser->frameCounter, laser->activeFrom);
    h.Add(laser->activeTo, laser->additive);
  }
  if (const auto* split = dynamic_cast<const SplitBullet*>(&b))
    h.Add(split->frameCounter, split->vx, split->vy, split->phase);
}

// The goal record that the figures leave, and the next number that a copy
// of each live generator would draw.
void AddGoalAndRandoms(StateHasher& h, const GameState& g) {
  h.Add(g.goalX, g.goalY, g.bossClear);
  // The generators are held weakly; one that no longer exists is skipped.
  for (const WeakHandle<MersenneTwister>& weak : g.randoms) {
    Handle<MersenneTwister> live;
    live.AssignFromWeak(weak);
    if (!live) continue;
    // The number is drawn from a copy, so hashing never advances the generator that play uses; a
    // live run and a replay therefore keep drawing the same sequence.
    MersenneTwister copy = *live;
    h.Add(copy.Next());
  }
}

// --- end ---

// --- Power-up items ---

void AddPowerItem(StateHasher& h, const ItemBase& item) {
  // Items that are not power items add nothing.
  const auto* power = dynamic_cast<const PowerItem*>(&item);
  if (power == nullptr) return;
  h.Add(power->x, power->y, power->frameCounter);
  if (const auto* broom = dynamic_cast<const BroomItem*>(power))
    h.Add(broom->column, broom->row, broom->pivotX, broom->pivotY, broom->stepX);
  if (const auto* orb = dynamic_cast<const OrbItem*>(power))
    h.Add(orb->column, orb->restRow, orb->vx, orb->vy, orb->directionChosen);
  if (const auto* meat = dynamic_cast<const MeatItem*>(power)) h.Add(meat->column, meat->restRow, meat->vy);
}

// --- end ---

void AddMap(StateHasher& h, AreaMap& map) {
  h.Add(map.width, map.height, map.actors.size(), map.items.size(), map.bullets.size());
  // Effects count only by how many updates they have had, not by their contents.
  h.Add(map.effects.UpdateCount());
  AddScene(h, map.sceneSlot);
  map.actors.ForEach([&h](Actor& actor) {
    h.Add(actor.x, actor.y, actor.state, actor.carried);
    AddCollectibleOrLift(h, actor);
    h.Add(KedamaStateHash(actor));
    h.Add(SpecialActorHash(actor));
    AddBossState(h, actor);
  });
  map.items.ForEach([&h](ItemBase& item) {
    h.Add(item.dead);
    if (const auto* shot = dynamic_cast<const PlayerShot*>(&item))
      h.Add(shot->x, shot->y, shot->vx, shot->vy, shot->frameCounter, shot->launched, shot->lob, shot->noGravity);
    AddPowerItem(h, item);
  });
  map.bullets.ForEach([&h](Bullet& bullet) { AddBullet(h, bullet); });
  // Every cell is visited, column by column, with -1 for an empty one; a 20 by 15 map adds 300
  // entries whatever it holds.
  for (int column = 0; column < map.width; ++column) {
    for (int row = 0; row < map.height; ++row) {
      const Block* block = map.BlockAt(column, row);
      if (block == nullptr) {
        h.Add(-1);
        continue;
      }
      h.Add(block->code, block->column, block->row, block->solidity, block->landingKind, block->dangerSides);
      h.Add(block->bumped, block->destroyed);
    }
  }
}

// The scene's controller, counting the Begins that reach the pad within.
class BeginCounter : public Controller {
 public:
  // Forwards every query and call to the pad it wraps, counting only the calls to Begin.
  explicit BeginCounter(const Handle<Controller>& pad) : pad(pad) {}
  bool IsDown(int button) const override { return pad->IsDown(button); }
  bool IsPressed(int button) const override { return pad->IsPressed(button); }
  bool IsReleased(int button) const override { return pad->IsReleased(button); }
  bool IsAnyDown() const override { return pad->IsAnyDown(); }
  void Begin() override {
    // The count rises before the pad is told, so Run sees it after the same update.
    ++begins;
    pad->Begin();
  }
  void End() override { pad->End(); }

  Handle<Controller> pad;
  int begins = 0;
};

// The config.dat default keys (arrows, Z, X, Left Shift, Right Control) for
// buttons 0 to 7.
constexpr std::uint8_t kKeyCodes[8] = {0xC8, 0xD0, 0xCB, 0xCD, 0x2C, 0x2D, 0x2A, 0x9D};

// Bit b of the frame sets key kKeyCodes[b] down or up; a frame of 5 (binary 101) holds the keys of
// buttons 0 and 2 and releases the other six.
void HoldKeys(PadFrame frame) {
  HeadlessInputDevices* keyboard = HeadlessInputDevices::Current();
  for (int button = 0; button < 8; ++button) keyboard->SetKey(kKeyCodes[button], (frame >> button & 1u) != 0);
}

// Runs updates while more(update, run) says so (it may set the input of
// that update), collecting hashes from each Begin on.
template <class More>
ReplayRun Run(StageRunner& runner, const BeginCounter& counter, const ReplayOptions& options, More more) {
  ReplayRun run;
  // Stops when more says so or when the scene has finished, whichever comes first.
  for (int update = 0; more(update, run) && runner.Scene().finished == 0; ++update) {
    const int sinceBegin = static_cast<int>(run.hashes.size());
    // The hook runs only once a Begin has been seen, and is told how many updates have been hashed
    // since that Begin.
    if (run.begins > 0 && options.beforeFrame) options.beforeFrame(runner.Scene(), sinceBegin);
    runner.engine->Update();
    // A new Begin throws away the hashes gathered so far, so the hash list of a live run that gave
    // up matches a playback of its last recording.
    if (counter.begins != run.begins) {
      run.begins = counter.begins;
      run.hashes.clear();  // a give-up starts the recording again
    }
    // The state that the update made; a drawn frame must leave the next
    // update's the same.
    if (run.begins > 0) run.hashes.push_back(StageStateHash(runner.Scene()));
    // Draws every (frameSkip + 1)th update; with a frame skip of 2 these are updates 2, 5, 8 and
    // so on.
    if (options.draw && update % (options.frameSkip + 1) == options.frameSkip) runner.engine->Draw();
  }
  run.finished = runner.Scene().finished != 0;
  return run;
}

}  // namespace

std::uint64_t StageStateHash(const StageScene& scene) {
  StateHasher h;
  h.Add(scene.state, scene.step, scene.started, scene.finished, scene.missWait, scene.secondFrames);
  // The pause menu, the transition and the miss effect count only as present or absent, except for
  // the menu's cursor.
  h.Add(static_cast<bool>(scene.transition), static_cast<bool>(scene.pauseMenu), static_cast<bool>(scene.missEffect));
  if (scene.pauseMenu) h.Add(scene.pauseMenu->selection);
  const GameState& g = scene.gameState;
  h.Add(g.currentArea, g.restartArea, g.restartX, g.restartY, g.lives, g.starsCollected, g.starsInStage);
  h.Add(g.timeLeft, g.score, g.highScore, g.specialScore, g.deathFlag, g.deathKind, g.goalFlag, g.otherGoalFlag);
  h.Add(g.leave, g.warpRequest, g.result, g.pauseResult, g.bombTimer.counter, g.bombTimer.stopped);
  h.Add(gBoltCount, gPlayerShotCount);
  h.Add(g.goalX, g.goalY, g.bossClear, g.warpColumn, g.warpRow, g.warpUp, g.clearTallied, g.scoreBeforeClear);
  h.Add(static_cast<bool>(scene.pipeWarp), static_cast<bool>(scene.courseClear));
  if (scene.pipeWarp) {
    const PipeWarp& w = *scene.pipeWarp;
    h.Add(w.phase, w.counter, w.musicChanged, w.done, w.centreX);
  }
  if (scene.courseClear) {
    const CourseClear& c = *scene.courseClear;
    h.Add(c.phase, c.phaseCounter, c.arrivalCounter, c.frameCounter, c.tallyCounter);
    h.Add(c.figureX, c.figureY, c.figureWidth, c.figureHeight, c.figureFacing);
    h.Add(c.newScore, c.specialScore, c.done);
  }
  // The camera is optional; without one, none of its fields are added.
  if (g.camera) {
    const Camera& c = *g.camera;
    h.Add(c.followX, c.followY, c.viewX, c.viewY, c.offsetX, c.offsetY, c.easeFrames);
  }
  AddPlayer(h, g.player);
  // Every area is hashed, not just the current one.
  for (std::uint32_t i = 0; i < g.areas.Size(); ++i) AddMap(h, g.areas[i]);
  AddGoalAndRandoms(h, g);
  return h.Value();
}

InputScript KeyScriptInput(const ByteBuffer& recording) {
  // The recording is captured by value, so the script outlives the buffer it was given.
  return [recording](int frame) {
    PadFrame held = 0;
    // Updates before kUpdatesBeforePlay hold nothing; update kUpdatesBeforePlay + 3 reads the pad
    // frame at offset 3 * kPadFrameBytes.
    if (frame >= kUpdatesBeforePlay)
      ReadPadFrame(recording.Data(), recording.Size(),
                   static_cast<std::size_t>(frame - kUpdatesBeforePlay) * kPadFrameBytes, held);
    return held;
  };
}

ReplayRun PlayLive(StageRunner& runner, int stageId, const InputScript& script, int frames,
                   const ReplayOptions& options) {
  // Pairs a zero with each of the eight key codes, in button order.
  const std::uint8_t table[16] = {0, kKeyCodes[0], 0, kKeyCodes[1], 0, kKeyCodes[2], 0, kKeyCodes[3],
                                  0, kKeyCodes[4], 0, kKeyCodes[5], 0, kKeyCodes[6], 0, kKeyCodes[7]};
  gInputManager->SetupPad(table, 500, 500, 8);
  const Handle<Pad> pad = gInputManager->GetPad();
  Handle<BeginCounter> counter(new BeginCounter(Handle<Controller>(pad)));
  // The scene gets the counter rather than the pad, so the Begins that reach the pad are counted.
  runner.Start(stageId, Handle<Controller>(counter), Handle<Controller>(), Handle<Controller>(), options.lives);
  // Each update first holds the keys that the script gives for that update, and the run stops once
  // the asked number of updates has been reached.
  ReplayRun run = Run(runner, *counter, options, [&](int update, const ReplayRun&) {
    if (update >= frames) return false;
    HoldKeys(script(update));
    return true;
  });
  // All keys are released and the pad is ended before its recording is taken.
  HoldKeys(0);
  pad->End();
  run.recording = pad->GetRecording();
  return run;
}

ReplayRun PlayBack(StageRunner& runner, int stageId, const ByteBuffer& recording, const ReplayOptions& options) {
  Handle<ReplayPad> replay(new ReplayPad);
  replay->SetFrames(recording);
  Handle<BeginCounter> counter(new BeginCounter(Handle<Controller>(replay)));
  // The replay pad is passed both inside the counter and as the third controller.
  runner.Start(stageId, Handle<Controller>(counter), Handle<Controller>(), Handle<Controller>(replay), options.lives);
  const std::size_t frames = recording.Size() / kPadFrameBytes;
  // Runs freely until the first Begin; after it, a recording of N frames allows at most N + 1
  // hashed updates, one more than the frames it holds.
  return Run(runner, *counter, options,
             [frames](int, const ReplayRun& run) { return run.begins == 0 || run.hashes.size() <= frames; });
}

// Returns the first index where the hashes differ; if one list is a prefix of the other, it
// returns the shorter length (sizes 5 and 7 give 5), and -1 only when the lengths also match.
int FirstDifference(const ReplayRun& a, const ReplayRun& b) {
  const std::size_t common = std::min(a.hashes.size(), b.hashes.size());
  for (std::size_t i = 0; i < common; ++i)
    if (a.hashes[i] != b.hashes[i]) return static_cast<int>(i);
  return a.hashes.size() == b.hashes.size() ? -1 : static_cast<int>(common);
}
