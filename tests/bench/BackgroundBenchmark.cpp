// Benchmark (not a test): each background kind updated and drawn on the
// headless engine for a number of frames with a moving view; prints the
// time per frame (a real frame has 16.7 ms for everything).
//
//   background_benchmark [frames]      (default 10,000)
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "stage/BackgroundHolder.h"
#include "tests/bench/BackgroundKinds.h"
#include "tests/support/stage/StageFixture.h"

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 10000;
  if (frames <= 0) return 2;
  EngineStage stage;
  HeadlessRenderDevice& device = stage.engine->Device();
  std::printf("%-10s %14s\n", "background", "us per frame");
  for (const BackgroundKind& kind : kBackgroundKinds) {
    BackgroundHolder holder;
    holder.Create(kind.kind, kind.variant);
    holder.AttachCamera(stage.state->camera);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
      MoveView(*stage.state->camera, frame);
      holder.Update();
      device.BeginScene();
      holder.Draw();
      device.EndScene();
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%-10s %14.1f\n", kind.name, elapsed.count() / frames);
  }
  return 0;
}
