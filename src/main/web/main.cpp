#include <emscripten.h>

#include <memory>

#include "main/web/PageRun.h"

namespace {

// The browser calls this once per frame, when the display is ready for one. The run is handed
// back to a unique_ptr, and so freed, once the game has quit.
void PlayFrame(void* run) {
  auto* page = static_cast<game::PageRun*>(run);
  if (page->Frame()) return;
  emscripten_cancel_main_loop();
  std::unique_ptr<game::PageRun>(page).reset();
}

// Once the saved data and the script are in. From here the browser's main loop owns the run.
void StartRun(game::PageRun* run) {
  if (!run->Start()) {
    std::unique_ptr<game::PageRun>(run).reset();
    return;
  }
  emscripten_set_main_loop_arg(PlayFrame, run, 0, false);
}

}  // namespace

// The page loads the game and calls this. A page must never block, so main asks for what the run
// needs and returns; the run starts when that is in.
int main() {
  auto run = game::PageRun::FromAddress();
  if (!run) return int(game::ExitStatus::SetupError);
  run.release()->Load(StartRun);
  return int(game::ExitStatus::Ok);
}
