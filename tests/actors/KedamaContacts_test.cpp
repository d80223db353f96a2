// How the kedamas meet the player and its shots: the contact order with its
// scores, bounces and hurts, the shot table, the defeat pictures, the body
// report, and the landing rules they share (bumped blocks, edges, bodies).
#include <gtest/gtest.h>

#include <functional>

#include "actors/BlueKedama.h"
#include "actors/DropKedama.h"
#include "actors/MagentaKedama.h"
#include "actors/OrangeKedama.h"
#include "actors/RedKedama.h"
#include "actors/YellowKedama.h"
#include "engine/SoundManager.h"
#include "tests/actors/KedamaRig.h"

namespace {

using Maker = std::function<Handle<Kedama>(KedamaRig&)>;

// Each kind at column 10 of a floor, active; the red on the floor while it
// waits, the orange walking.
const struct Kind {
  const char* name;
  Maker make;
  const char* folder;  // of the defeat picture
} kKinds[] = {
    {"red", [](KedamaRig& rig) { return Handle<Kedama>(rig.Add<RedKedama>(10, 3, 0)); }, "k-red"},
    {"magenta", [](KedamaRig& rig) { return Handle<Kedama>(rig.Add<MagentaKedama>(10, 1)); }, "k-magenta"},
    {"blue", [](KedamaRig& rig) { return Handle<Kedama>(rig.Add<BlueKedama>(10, 1)); }, "k-blue"},
    {"yellow", [](KedamaRig& rig) { return Handle<Kedama>(rig.Add<YellowKedama>(10, 1)); }, "k-yellow"},
    {"orange",
     [](KedamaRig& rig) {
       Handle<OrangeKedama> orange = rig.Add<OrangeKedama>(10, 1);
       orange->state = kActorActive;
       orange->mode = OrangeKedama::kWalking;
       return Handle<Kedama>(orange);
     },
     "k-orenge"},
    {"drop", [](KedamaRig& rig) { return Handle<Kedama>(rig.Add<DropKedama>(10, 1)); }, "k-black"},
};

const Kind& KindNamed(const std::string& name) {
  for (const Kind& kind : kKinds)
    if (name == kind.name) return kind;
  throw std::runtime_error("no kind " + name);
}

// A kind made and activated (its first update, the player far away).
Handle<Kedama> Made(KedamaRig& rig, const Kind& kind) {
  Handle<Kedama> kedama = kind.make(rig);
  if (kedama->state == kActorWaiting) kedama->Update();
  kedama->vx = 0.0f;
  kedama->vy = 0.0f;
  return kedama;
}

bool Defeated(const Kedama& kedama) {
  const auto* orange = dynamic_cast<const OrangeKedama*>(&kedama);
  return orange != nullptr ? orange->mode == OrangeKedama::kDefeated : kedama.state == kActorFinished;
}

// The one defeat picture a frame shows: its folder, big and squashed.
struct Picture {
  std::string folder;  // empty: none shown
  bool big = false;
  bool squashed = false;
};

Picture Shown(KedamaRig& rig) {
  rig.stage.state->CurrentArea()->effects.Update();
  const std::vector<ShownEffect> effects = rig.Effects();
  if (effects.size() != 1) return {effects.empty() ? "" : "several", false, false};
  const std::string& path = effects[0].picture;
  const size_t folder = path.find("k-");
  return {path.substr(folder, path.find('\\', folder) - folder), effects[0].width > 100.0f, effects[0].height < 10.0f};
}

enum class Touch { kStomp, kHipDrop, kSide, kDarkForm, kInvincibleSide };

void TouchWith(KedamaRig& rig, Kedama& kedama, Touch touch) {
  Player& player = rig.player;
  player.state = kStateInAir;
  if (touch == Touch::kStomp || touch == Touch::kHipDrop) {
    rig.PlayerMoving(kedama.CentreX() - 0.375f, kedama.top - 0.1f, 0.0f, -0.3f);
    player.vy = -0.5f;
    if (touch == Touch::kHipDrop) player.state = kStateHipDrop;
  } else {
    rig.PlayerMoving(kedama.left - 0.6f, kedama.bottom, 0.3f, 0.0f);
  }
  if (touch == Touch::kDarkForm) player.form = kFormDark;
  if (touch == Touch::kInvincibleSide) player.invincibility = 30;
  kedama.TouchPlayer(player);
}

TEST(KedamaContact, EachKindByTheWayThePlayerTouchesIt) {
  struct Case {
    const char* kind;
    Touch touch;
    bool defeated, bounced, hurt;
    int score;
    Picture picture;
  };
  const Case cases[] = {
      // A red kedama only gives way to a hip drop from above.
      {"red", Touch::kStomp, false, false, true, 0, {}},
      {"red", Touch::kHipDrop, true, false, false, 100, {"k-red", false, false}},
      {"red", Touch::kSide, false, false, true, 0, {}},
      {"red", Touch::kDarkForm, true, false, false, 100, {"k-red", false, false}},
      {"red", Touch::kInvincibleSide, false, false, false, 0, {}},
      // A magenta is squashed by any landing (a hip drop too) while it has
      // hit points left.
      {"magenta", Touch::kStomp, false, true, false, 100, {}},
      {"magenta", Touch::kHipDrop, false, true, false, 100, {}},
      {"magenta", Touch::kSide, false, false, true, 0, {}},
      {"magenta", Touch::kDarkForm, true, false, false, 100, {"k-magenta", true, false}},
      // A big blue is squeezed by a stomp, defeated by a hip drop.
      {"blue", Touch::kStomp, false, true, false, 100, {}},
      {"blue", Touch::kHipDrop, true, false, false, 100, {"k-blue", true, false}},
      {"blue", Touch::kSide, false, false, true, 0, {}},
      {"blue", Touch::kDarkForm, true, false, false, 100, {"k-blue", true, false}},
      {"blue", Touch::kInvincibleSide, false, false, false, 0, {}},
      // A yellow stomped flat leaves its flattened body; anything else
      // flings it.
      {"yellow", Touch::kStomp, true, true, false, 100, {"k-yellow", false, true}},
      {"yellow", Touch::kHipDrop, true, false, false, 100, {"k-yellow", false, false}},
      {"yellow", Touch::kSide, false, false, true, 0, {}},
      {"yellow", Touch::kDarkForm, true, false, false, 100, {"k-yellow", false, false}},
      {"orange", Touch::kStomp, true, true, false, 100, {"k-orenge", false, false}},
      {"orange", Touch::kHipDrop, true, false, false, 100, {"k-orenge", false, false}},
      {"orange", Touch::kSide, false, false, true, 0, {}},
      {"orange", Touch::kDarkForm, true, false, false, 100, {"k-orenge", false, false}},
      // A drop kedama hurts from above too; a hip drop rebounds unharmed.
      {"drop", Touch::kStomp, false, false, true, 0, {}},
      {"drop", Touch::kHipDrop, false, false, false, 0, {}},
      {"drop", Touch::kSide, false, false, true, 0, {}},
      {"drop", Touch::kDarkForm, true, false, false, 100, {"k-black", true, false}},
      {"drop", Touch::kInvincibleSide, false, false, false, 0, {}},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " touch " + std::to_string(static_cast<int>(c.touch)) + " (case " +
                 std::to_string(index++) + ")");
    KedamaRig rig(Field(12));
    Handle<Kedama> kedama = Made(rig, KindNamed(c.kind));
    TouchWith(rig, *kedama, c.touch);
    EXPECT_EQ(Defeated(*kedama), c.defeated);
    EXPECT_EQ(rig.player.vy == 0.28125f, c.bounced);
    if (c.bounced) {
      EXPECT_EQ(rig.player.bottom, kedama->top);
      EXPECT_EQ(rig.player.jumpHold, 22);
      EXPECT_EQ(rig.Log("play Sound\\step.wav"), 1);
    }
    EXPECT_EQ(rig.Hurt(), c.hurt);
    EXPECT_EQ(rig.Score(), c.score);
    const Picture shown = Shown(rig);
    EXPECT_EQ(shown.folder, c.picture.folder);
    EXPECT_EQ(shown.big, c.picture.big);
    EXPECT_EQ(shown.squashed, c.picture.squashed);
  }
}

TEST(KedamaContact, SoundsOfTheHits) {
  // The yellow cries out when flung by a hip drop, not when stomped flat;
  // the red and the magenta cry out on every defeat.
  KedamaRig rig(Field(12));
  Handle<Kedama> yellow = Made(rig, KindNamed("yellow"));
  TouchWith(rig, *yellow, Touch::kStomp);
  EXPECT_EQ(rig.Log("play Sound\\kedamaOuch.wav"), 0);
  Handle<Kedama> second = Made(rig, KindNamed("yellow"));
  TouchWith(rig, *second, Touch::kHipDrop);
  EXPECT_EQ(rig.Log("play Sound\\kedamaOuch.wav"), 1);
  // A stomp on a charging magenta stops its charge sound.
  Handle<MagentaKedama> magenta = rig.Add<MagentaKedama>(20, 1);
  magenta->state = kActorActive;
  gSoundManager->Play("Sound\\cursor.wav", 0, 0, true);
  TouchWith(rig, *magenta, Touch::kStomp);
  EXPECT_EQ(rig.Log("stop Sound\\cursor.wav"), 2 + 1);  // a play stops the buffer twice first
  EXPECT_EQ(magenta->hitPoints, 2);
}

TEST(KedamaContact, ThreeStompsInOneJumpScoreUpTheChain) {
  KedamaRig rig(Field(12));
  int expected = 0;
  for (int stomp : {100, 200, 400}) {
    Handle<Kedama> kedama = Made(rig, KindNamed("yellow"));
    TouchWith(rig, *kedama, Touch::kStomp);
    expected += stomp;
    EXPECT_EQ(rig.Score(), expected);
  }
  // Dark-form contacts climb their own chain.
  rig.player.form = kFormDark;
  for (int contact : {100, 200}) {
    Handle<Kedama> kedama = Made(rig, KindNamed("blue"));
    TouchWith(rig, *kedama, Touch::kDarkForm);
    expected += contact;
    EXPECT_EQ(rig.Score(), expected);
  }
}

TEST(KedamaContact, ABroomSwingDefeatsAndTheSameCallStillJudgesTheBody) {
  KedamaRig rig(Field(12));
  Handle<Kedama> yellow = Made(rig, KindNamed("yellow"));
  Player& player = rig.player;
  player.form = kFormBroom;
  player.attackActive = 1;
  player.facing = 1;
  // Touching its side while swinging: the swing's 100 and the flattened
  // body, and the touch still hurts.
  rig.PlayerMoving(yellow->left - 0.6f, yellow->bottom, 0.3f, 0.0f);
  yellow->TouchPlayer(player);
  EXPECT_TRUE(Defeated(*yellow));
  EXPECT_EQ(rig.Score(), 100);
  EXPECT_TRUE(rig.Hurt());
  EXPECT_TRUE(Shown(rig).squashed);
  // A big blue shrugs the swing off.
  Handle<Kedama> blue = Made(rig, KindNamed("blue"));
  player.SetPosition(blue->left - 1.5f, blue->bottom);
  player.prevLeft = player.left;
  player.prevBottom = player.bottom;
  blue->TouchPlayer(player);
  EXPECT_FALSE(Defeated(*blue));
  EXPECT_EQ(rig.Score(), 100);
}

TEST(KedamaShots, EachKindByShotAndState) {
  struct Case {
    const char* kind;
    std::function<void(Kedama&)> prepare;
    bool lob;
    bool struck;
    int score;
    Picture picture;
  };
  auto nothing = [](Kedama&) {};
  auto leaping = [](Kedama& k) { static_cast<RedKedama&>(k).leaping = 1; };
  auto small = [](Kedama& k) { static_cast<BlueKedama&>(k).form = BlueKedama::kSmall; };
  auto cloud = [](Kedama& k) { static_cast<OrangeKedama&>(k).mode = OrangeKedama::kCloud; };
  auto waiting = [](Kedama& k) { k.state = kActorWaiting; };
  const Case cases[] = {
      {"red", nothing, true, true, 0, {}},  // waiting below the map: absorbed
      {"red", leaping, true, true, 500, {"k-red", false, false}},
      {"red", leaping, false, true, 0, {}},
      {"magenta", nothing, true, true, 500, {"k-magenta", true, false}},
      {"magenta", nothing, false, true, 0, {}},
      {"blue", nothing, true, true, 500, {"k-blue", true, false}},
      {"blue", nothing, false, true, 0, {}},
      {"blue", small, false, true, 100, {"k-blue", false, false}},
      {"yellow", nothing, true, true, 500, {"k-yellow", false, false}},
      {"yellow", nothing, false, true, 100, {"k-yellow", false, false}},
      {"orange", nothing, true, true, 500, {"k-orenge", false, false}},
      {"orange", nothing, false, true, 100, {"k-orenge", false, false}},
      {"orange", cloud, true, false, 0, {}},  // a cloud is not struck
      {"drop", nothing, true, true, 500, {"k-black", true, false}},
      {"drop", nothing, false, true, 0, {}},
      {"drop", waiting, true, true, 500, {"k-black", true, false}},  // in every state
      {"yellow", waiting, true, false, 0, {}},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " case " + std::to_string(index++));
    KedamaRig rig(Field(12));
    Handle<Kedama> kedama = Made(rig, KindNamed(c.kind));
    c.prepare(*kedama);
    EXPECT_EQ(kedama->StruckByBox(kedama->CentreX(), kedama->bottom + 0.1f, 0.5f, 0.5f, 1, c.lob ? 1 : 0), c.struck);
    EXPECT_EQ(rig.Score(), c.score);
    EXPECT_EQ(Defeated(*kedama), !c.picture.folder.empty());
    const Picture shown = Shown(rig);
    EXPECT_EQ(shown.folder, c.picture.folder);
    EXPECT_EQ(shown.big, c.picture.big);
    EXPECT_EQ(shown.squashed, c.picture.squashed);
    // A box beside the body misses.
    EXPECT_FALSE(kedama->StruckByBox(kedama->right, kedama->bottom, 0.5f, 0.5f, 1, 1));
  }
}

TEST(KedamaBody, ReportedWhileActiveAndNotDefeated) {
  KedamaRig rig(Field(12));
  Handle<Kedama> blue = rig.Add<BlueKedama>(10, 1);
  float centre = -1.0f, left = -1.0f, right = -1.0f, top = -1.0f, bottom = -1.0f;
  EXPECT_FALSE(blue->GetBody(centre, left, right, top, bottom));
  EXPECT_EQ(centre, -1.0f);
  blue->state = kActorActive;
  ASSERT_TRUE(blue->GetBody(centre, left, right, top, bottom));
  EXPECT_EQ(centre, 10.9375f);
  EXPECT_EQ(left, 10.0f);
  EXPECT_EQ(right, 11.875f);
  EXPECT_EQ(top, 2.75f);
  EXPECT_EQ(bottom, 1.0f);
  Handle<Kedama> orange = Made(rig, KindNamed("orange"));
  EXPECT_TRUE(orange->GetBody(centre, left, right, top, bottom));
  orange->Defeat(1);
  EXPECT_FALSE(orange->GetBody(centre, left, right, top, bottom));
  EXPECT_FALSE(rig.Add<RedKedama>(5, 1, 0)->GetBody(centre, left, right, top, bottom));
}

TEST(KedamaLanding, OnABumpedBlockKnockedOutFacingRight) {
  KedamaRig rig(Field(12));
  Handle<YellowKedama> yellow = rig.Add<YellowKedama>(10, 1);
  rig.Play();
  CellBlock(*rig.stage.state, 10, 0)->bumped = 1;
  rig.Play();
  EXPECT_EQ(yellow->state, kActorFinished);
  EXPECT_EQ(rig.Score(), 100);
  EXPECT_EQ(rig.Log("play Sound\\kedamaOuch.wav"), 1);
  // Flung (not flattened) toward the right: it moves right as it flies.
  rig.stage.state->CurrentArea()->effects.Update();
  const ShownEffect first = rig.Effects().at(0);
  rig.stage.state->CurrentArea()->effects.Update();
  const ShownEffect second = rig.Effects().at(0);
  EXPECT_GT(first.height, 10.0f);
  EXPECT_GT(second.centreX, first.centreX);
}

TEST(KedamaLanding, WalkersTurnAtLedgesAndAtTheMapsSide) {
  // A ledge of columns 3 to 6 in row 2; the floor ends at the map's side.
  KedamaRig rig({"..........",  //
                 "..........",  //
                 "...####...",  //
                 "..........",  //
                 "##########"});
  Handle<BlueKedama> onLedge = rig.Add<BlueKedama>(4, 3);
  Handle<YellowKedama> atSide = rig.Add<YellowKedama>(9, 1);
  rig.Play();
  atSide->vx = 1.0f / 32.0f;  // toward the map's side
  float ledgeLeast = 10.0f, ledgeMost = 0.0f, sideMost = 0.0f;
  for (int i = 0; i < 60; ++i) {
    rig.Play();
    ledgeLeast = std::min(ledgeLeast, onLedge->left);
    ledgeMost = std::max(ledgeMost, onLedge->right);
    sideMost = std::max(sideMost, atSide->right);
  }
  EXPECT_EQ(onLedge->bottom, 3.0f);  // never fell off
  EXPECT_GE(ledgeLeast, 3.0f - 0.05f);
  EXPECT_LE(ledgeMost, 7.0f + 0.05f);
  EXPECT_EQ(atSide->state, kActorActive);  // stayed on the map
  EXPECT_LE(sideMost, 10.0f + 0.05f);
}

TEST(KedamaBounce, TwoWalkersTurnTogetherAndASqueezedOneReversesTwice) {
  KedamaRig rig(Field(12));
  Handle<YellowKedama> a = rig.Add<YellowKedama>(10, 1);
  Handle<YellowKedama> b = rig.Add<YellowKedama>(12, 1);
  for (Handle<YellowKedama>* k : {&a, &b}) (*k)->state = kActorActive;
  a->PlaceAt(10.0f, 1.0f);
  b->PlaceAt(10.5f, 1.0f);
  a->vx = 1.0f / 32.0f;
  b->vx = -1.0f / 32.0f;
  a->InteractWithActors();
  b->InteractWithActors();
  EXPECT_LT(a->vx, 0.0f);
  EXPECT_GT(b->vx, 0.0f);
  // Between two bodies, moving toward the right one: it turns for that one
  // and back again for the left one, keeping its way.
  Handle<YellowKedama> squeezed = rig.Add<YellowKedama>(20, 1);
  Handle<BlueKedama> rightBody = rig.Add<BlueKedama>(21, 1);
  Handle<BlueKedama> leftBody = rig.Add<BlueKedama>(18, 1);
  for (Kedama* k : {static_cast<Kedama*>(squeezed.Get()), static_cast<Kedama*>(leftBody.Get()),
                    static_cast<Kedama*>(rightBody.Get())})
    k->state = kActorActive;
  squeezed->PlaceAt(19.5f, 1.0f);
  leftBody->PlaceAt(17.9f, 1.0f);
  rightBody->PlaceAt(20.0f, 1.0f);
  squeezed->vx = 1.0f / 32.0f;
  squeezed->InteractWithActors();
  EXPECT_EQ(squeezed->vx, 1.0f / 32.0f);
}

}  // namespace
