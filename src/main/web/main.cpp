#include <emscripten.h>

#include <memory>

#include "main/Program.h"

namespace {

// The browser calls this once per frame, when the display is ready for one. The run is handed
// back to a unique_ptr, and so freed, once the game has quit.
void PlayFrame(void* run) {
  auto* program = static_cast<game::Program*>(run);
  if (program->Frame()) return;
  emscripten_cancel_main_loop();
  std::unique_ptr<game::Program>(program).reset();
}

}  // namespace

// The page loads the game and calls this. A page must never block, so main readies the run and
// returns; the browser's main loop owns the run from then on and plays its frames.
int main() {
  auto program = std::make_unique<game::Program>(game::Options{});
  if (!program->Start()) return int(game::ExitStatus::SetupError);
  emscripten_set_main_loop_arg(PlayFrame, program.release(), 0, false);
  return int(game::ExitStatus::Ok);
}
