#pragma once

#include <memory>
#include <string>

#include "main/Options.h"
#include "main/Program.h"
#include "main/web/PageConsole.h"

namespace game {

// A run of the game in the page, and what the page shows of it as window.storypick:
//   result   {done, ok, line, message}, as the run's RunResult; done once the run has ended
//   state()  the state snapshot (as --state writes it) plus "rects": {NAME: [x, y, w, h]}, where
//            each listed object is on the page in CSS pixels; null until the run has started,
//            and the last one once it has ended
// The page's address asks for the run (?script=, ?ads=, ?net=, as on the command line). Before
// the game starts, the saved data is read back from the browser's storage into the data folder
// and the script is fetched from the site: the page must not block, so both come in while the
// page goes on, and the run starts when they are in.
class PageRun {
 public:
  // Where the saved data lives in the page's file system; the browser keeps it under this name.
  static constexpr const char* kDataDir = "/storypick";

  // The run the address asks for, with window.storypick set up; null when the address asks for
  // something wrong, after its error line in the console and a failed result.
  static std::unique_ptr<PageRun> FromAddress();
  ~PageRun();
  PageRun(const PageRun&) = delete;
  PageRun& operator=(const PageRun&) = delete;

  // Reads the saved data and fetches the script, then calls `start` with this run. The run must
  // stay alive until then.
  void Load(void (*start)(PageRun* run));
  // Prepares the run; false when there is nothing to play (the result says why).
  bool Start();
  // Plays one frame; false, playing none, once the run has ended (the result is out then).
  bool Frame();
  // The state snapshot with the rectangles, in render-target pixels (the page turns them into CSS
  // pixels), as JSON text valid until the next call.
  const char* StateText();

 private:
  explicit PageRun(Options options);

  PageConsole console_;  // first in, last out: the program logs until it is gone
  Options options_;
  std::unique_ptr<Program> program_;
  std::string state_;
};

}  // namespace game
