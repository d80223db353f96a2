#pragma once
// Kedamas on a map built from rows (the top row first) with a player steered
// by a scripted pad, run as a play frame runs them: every actor's update
// (finished ones unlinked), then every actor's contacts with the others and
// the player, then the player and the map's items and effects. A task of
// the main list draws the map's effects (and, when asked, its actors), so
// that a drawn frame shows them.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/TaskManager.h"
#include "engine/headless/HeadlessRenderDevice.h"
#include "tests/stage/PlayerRig.h"

struct ShownEffect {
  std::string picture;
  float width;  // of the quad's bounding box, pixels
  float height;
  float centreX;
  bool mirrored;  // the first corner right of the second
};

class KedamaRig : public PlayerRig {
 public:
  explicit KedamaRig(const std::vector<std::string>& rows) : PlayerRig(rows) {
    gTaskManager->Add(new MapDrawer(drawActors));
    player.SetPosition(0.0f, 1.0f);  // out of the way unless a test places it
  }

  // A kedama made as the loader makes one, placed at its home cell.
  template <class T, class... Arguments> Handle<T> Add(int column, int row, Arguments... arguments) {
    Handle<T> kedama(new T(arguments...));
    AreaMap& map = *stage.state->CurrentArea();
    map.actors.push_back(Handle<Actor>(kedama));
    kedama->areaMap = &map;
    kedama->player = &player;
    kedama->SetPosition(column, row);
    kedama->self.Assign(map.actors.back());
    return kedama;
  }

  // One play frame with the buttons held.
  void Play(PadFrame held = 0) {
    AreaMap& map = *stage.state->CurrentArea();
    map.actors.Walk([](Actor& actor) {
      actor.Update();
      return actor.state == kActorFinished;
    });
    map.actors.ForEach([this](Actor& actor) {
      actor.InteractWithActors();
      actor.TouchPlayer(player);
    });
    Frame(held);
    map.effects.Update();
  }
  void Plays(int count, PadFrame held = 0) {
    for (int i = 0; i < count; ++i) Play(held);
  }

  // The player's box placed with its previous box moved by (-dx, -dy): as
  // if it had just moved by (dx, dy).
  void PlayerMoving(float x, float y, float dx, float dy) {
    player.SetPosition(x, y);
    player.prevLeft = player.left - dx;
    player.prevRight = player.right - dx;
    player.prevBottom = player.bottom - dy;
    player.prevTop = player.top - dy;
  }

  // What a drawn frame shows: the effects, and the actors when drawActors
  // is set.
  std::vector<ShownEffect> Effects() {
    std::vector<ShownEffect> shown;
    stage.engine->Draw();
    const HeadlessRenderDevice& device = stage.engine->Device();
    for (const DrawCall& call : device.Draws()) {
      const Vertex* v = device.VerticesOf(call);
      float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
      for (std::uint32_t i = 1; i < call.vertexCount; ++i) {
        x0 = std::min(x0, v[i].x);
        x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y);
        y1 = std::max(y1, v[i].y);
      }
      shown.push_back({HeadlessRenderDevice::TextureOf(call), x1 - x0, y1 - y0, (x0 + x1) * 0.5f, v[0].x > v[1].x});
    }
    return shown;
  }

  bool drawActors = false;
  int Score() const { return stage.state->score; }
  bool Hurt() const { return stage.state->deathFlag != 0; }

 private:
  class MapDrawer : public Task {
   public:
    explicit MapDrawer(const bool& actors) : Task(2, 2), actors_(actors) {}
    void Draw() override {
      AreaMap& map = *gGameState->CurrentArea();
      if (actors_) map.actors.ForEach([](Actor& actor) { actor.Draw(); });
      map.effects.Draw();
    }

   private:
    const bool& actors_;
  };
};
