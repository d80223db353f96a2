// Quads per frame through the real device: for each count N, a task draws N
// textured quads (one Drawable each, as the game's objects do) for a number
// of unpaced frames, once all in one colour and blend mode and once changing
// both on every quad; the program prints frames per second and the
// process's CPU time per frame. With "backgrounds" (run in a folder with the
// game's pictures) each stage background is drawn instead, behind a screen
// of 300 tiles and 50 actors, with a view that moves both ways.
//
//   quad_benchmark [frames] [N...]      (defaults: 300 frames; 100 1000 5000)
//   quad_benchmark backgrounds [frames]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/CaptureBitmap.h"
#include "engine/DeviceLock.h"
#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "stage/BackgroundHolder.h"
#include "tests/bench/BackgroundKinds.h"

namespace {

// A 32 x 32 picture made in memory (a BMP), so the benchmark needs no data.
Handle<Texture> MakeTexture() {
  SurfaceCopy picture;
  picture.width = picture.height = 32;
  picture.pitch = 32 * 4;
  picture.format = PixelFormat::kX8R8G8B8;
  picture.bits.resize(32 * 32 * 4);
  for (std::size_t i = 0; i < picture.bits.size(); ++i) picture.bits[i] = static_cast<std::uint8_t>(i * 7);
  std::vector<std::uint8_t> bmp = BuildCaptureBitmap(picture, 0, 0, false);
  DeviceLockScope lock(gDeviceLock);
  return Handle<Texture>(new Texture(gGraphicsDevice->Device().CreateTextureFromFile(
      bmp.data(), static_cast<std::uint32_t>(bmp.size()), PixelFormat::kA8R8G8B8, "benchmark")));
}

class QuadField : public Task {
 public:
  QuadField(int count, bool mixedModes, const Handle<Texture>& texture)
      : Task(1, 1), drawables_(count), mixedModes_(mixedModes) {
    for (Drawable& drawable : drawables_) drawable.SetTexture(texture, 1, 0);
  }
  void Update() override { ++frame_; }
  void Draw() override {
    for (std::size_t i = 0; i < drawables_.size(); ++i) {
      float x = static_cast<float>((i * 37 + frame_) % 608);
      float y = static_cast<float>((i * 53) % 448);
      Sprite sprite(x, y + 32, x + 32, y);
      int colourMode = mixedModes_ ? static_cast<int>(i % 3) : 0;
      int blendMode = mixedModes_ ? static_cast<int>(i / 3 % 3) : 0;
      drawables_[i].Draw(sprite, colourMode, blendMode);
    }
  }

 private:
  std::vector<Drawable> drawables_;
  bool mixedModes_;
  std::size_t frame_ = 0;
};

// A frame of a stage: its background, then the tiles and actors.
class StageFrame : public Task {
 public:
  StageFrame(const BackgroundKind& kind, const Handle<Texture>& texture)
      : Task(1, 1), camera_(new Camera), front_(new QuadField(kTilesAndActors, false, texture)) {
    holder_.Create(kind.kind, kind.variant);
    holder_.AttachCamera(camera_);
  }
  void Update() override {
    MoveView(*camera_, frame_++);
    holder_.Update();
    front_->Update();
  }
  void Draw() override {
    holder_.Draw();
    front_->Draw();
  }

 private:
  static constexpr int kTilesAndActors = 20 * 15 + 50;
  Handle<Camera> camera_;
  BackgroundHolder holder_;
  Handle<QuadField> front_;
  int frame_ = 0;
};

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double ProcessCpuSeconds() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto seconds = [](const FILETIME& t) {
    return static_cast<double>(static_cast<std::uint64_t>(t.dwHighDateTime) << 32 | t.dwLowDateTime) * 1e-7;
  };
  return seconds(kernel) + seconds(user);
}

// Frames per second (and CPU milliseconds per frame) of the tasks added by
// make, measured over frames unpaced frames after one warm-up frame.
template <class Make> void Measure(App& app, int frames, const char* label, Make make) {
  Handle<Task> task = make();
  app.Update();
  app.Draw();  // warm-up: buffers and states in place
  LARGE_INTEGER start, end;
  double cpuStart = ProcessCpuSeconds();
  QueryPerformanceCounter(&start);
  for (int i = 0; i < frames; ++i) {
    app.Update();
    app.Draw();
  }
  QueryPerformanceCounter(&end);
  double cpu = ProcessCpuSeconds() - cpuStart;
  double wall = Seconds(start, end);
  std::printf("%15s %10.1f %14.2f %16.2f\n", label, frames / wall, 1000.0 * wall / frames, 1000.0 * cpu / frames);
  std::fflush(stdout);
  task->dead = 1;
  app.Update();  // the task list drops it
}

}  // namespace

int main(int argc, char** argv) {
  const bool backgrounds = argc > 1 && std::string(argv[1]) == "backgrounds";
  const int first = backgrounds ? 2 : 1;
  int frames = argc > first ? std::atoi(argv[first]) : 300;
  std::vector<int> counts;
  for (int i = first + 1; i < argc && !backgrounds; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {100, 1000, 5000};
  if (frames <= 0) return 2;

  App app;
  if (!app.Init(false, GetModuleHandleA(nullptr), SW_SHOWNORMAL, true, true)) {
    std::fprintf(stderr, "quad_benchmark: %s\n", app.InitFailure());
    return 1;
  }
  Handle<Texture> texture = MakeTexture();
  std::printf("%15s %10s %14s %16s\n", backgrounds ? "background" : "quads, modes", "frames/s", "ms per frame",
              "CPU ms per frame");
  if (backgrounds) {
    for (const BackgroundKind& kind : kBackgroundKinds)
      Measure(app, frames, kind.name, [&] { return Handle<Task>(gTaskManager->Add(new StageFrame(kind, texture))); });
    return 0;
  }
  for (int count : counts) {
    for (bool mixedModes : {false, true}) {
      const std::string label = std::to_string(count) + (mixedModes ? ", mixed" : ", one");
      Measure(app, frames, label.c_str(),
              [&] { return Handle<Task>(gTaskManager->Add(new QuadField(count, mixedModes, texture))); });
    }
  }
  return 0;
}
