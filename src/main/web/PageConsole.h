#pragma once

namespace game {

// While it lives, every line of the game's log also goes to the browser's console, as the
// headless program prints it on standard output ("[12.350] text", "[12.350] warning: text"),
// through console.log, console.warn or console.error by its level, so that whoever drives the
// page (a browser test) reads the run as it reads a headless one.
class PageConsole {
 public:
  PageConsole();
  ~PageConsole();
  PageConsole(const PageConsole&) = delete;
  PageConsole& operator=(const PageConsole&) = delete;

 private:
  int sink_;
};

}  // namespace game
