#include "tests/support/stage/StageRunner.h"

#include "bosses/ActorKinds.h"
#include "engine/TaskManager.h"
#include "engine/TextTokens.h"
#include "engine/headless/HeadlessAudio.h"
#include "stage/ActorFactory.h"
#include "tests/support/stage/StageFixture.h"
#include "tools/maptool/StageText.h"
#include "tools/maptool/StageWriter.h"

class StageDriver : public Task {
 public:
  StageDriver(const Handle<StageScene>& stage, const Handle<Controller>& before, const Handle<Controller>& after)
      : Task(1, 0x80000000u), stage(stage), before(before), after(after) {}
  void Update() override {
    // After Stop empties this handle, the task does nothing, and the controllers are not moved
    // either.
    if (!stage) return;
    if (before) before->Update();
    stage->Update();
    if (after) after->Update();
  }
  void Draw() override {
    if (stage) stage->Draw();
  }

  Handle<StageScene> stage;
  Handle<Controller> before;
  Handle<Controller> after;
};

StageRunner::StageRunner() {
  RegisterActorKinds(gActorFactory);
  WriteGameAssets(folder);
  engine = std::make_unique<HeadlessEngine>();
}

StageRunner::~StageRunner() {
  // Stopping first lets go of the scene and the driver while the engine still exists; the engine
  // goes last.
  Stop();
  engine.reset();
}

void StageRunner::Stop() {
  if (driver_) {
    // The driver's own handle to the scene is emptied and the task is flagged dead before the
    // runner drops its handle, so a pass of the main list that still reaches the task updates
    // nothing.
    driver_->stage.Release();
    driver_->dead = 1;
    driver_.Release();
  }
  scene.Release();
}

void StageRunner::WriteStage(int stageId, const std::string& description) {
  const std::string folderName = "Data\\Area\\Area" + FormatZeroPadded(stageId, 4);
  ::WriteStage(ParseStageText(description, "stage"), folder / folderName);
}

StageScene& StageRunner::Start(int stageId, const Handle<Controller>& input, const Handle<Controller>& before,
                               const Handle<Controller>& after, int lives) {
  Stop();
  // The id is split into three parts: for 1234 they are 1, 23 and 4.
  scene.Reset(new StageScene(stageId / 1000, stageId % 1000 / 10, stageId % 10));
  scene->SetController(input);
  scene->SetStartValues(300, lives, 1000);
  // The handle is kept so that Stop can find this task again.
  driver_ = gTaskManager->Add(new StageDriver(scene, before, after));
  return *scene;
}

void StageRunner::Frame(bool draw) {
  engine->Update();
  if (draw) engine->Draw();
}

int StageRunner::FramesUntil(int state, int limit) {
  int frames = 0;
  // Start must have been called first. The result is limit when the state never comes, and 0, with
  // no frame run, when the scene is already in it.
  while (scene->state != state && frames < limit) {
    Frame();
    ++frames;
  }
  return frames;
}

int StageRunner::Plays(const std::string& path) const {
  // The space after the path keeps a longer path that starts with this one out of the count.
  return static_cast<int>(HeadlessAudioDevice::Current()->Log().Lines("play " + path + " ").size());
}

// The legend and each of the extra rows are spliced between fixed lines, so each must end with its
// own newline.
std::string FlatStage(int time, const std::string& extraLegend, const std::string& rowsAboveStart) {
  return "time " + std::to_string(time) +
         "\n"
         "cell # 129\n"
         "cell S 0 16\n" +
         extraLegend +
         "map a\n"
         "music 16\n"
         "grid\n" +
         rowsAboveStart +
         "........................\n"
         "........................\n"
         "...S....................\n"
         "########################\n"
         "end\n";
}
