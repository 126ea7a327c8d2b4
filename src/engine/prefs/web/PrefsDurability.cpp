#include "engine/prefs/PrefsDurability.h"

#include <emscripten.h>

namespace engine {

namespace {

// Saves the data folder to the browser's storage as soon as the frame that wrote is over (the
// writes of one frame, a level and its coins, go together), at once when the page goes out of
// sight (a phone may end a hidden page without a word), and once more after a save that was
// running when a write came. FS.syncfs saves every changed file of the folder in one IndexedDB
// transaction; it takes a few frames, as the browser's storage answers between them.
EM_JS(void, SaveSoon, (), {
  var saver = Module.storypickSaver;
  if (!saver) {
    saver = Module.storypickSaver = {timer : null, saving : false, again : false};
    saver.save = function() {
      clearTimeout(saver.timer);
      saver.timer = null;
      if (saver.saving) {
        saver.again = true;
        return;
      }
      saver.saving = true;
      FS.syncfs(false, function(error) {
        saver.saving = false;
        if (error) console.error("storypick: saving to the browser's storage failed: " + error);
        if (saver.again) {
          saver.again = false;
          saver.save();
        }
      });
    };
    document.addEventListener("visibilitychange", function() {
      if (document.visibilityState === "hidden") saver.save();
    });
    window.addEventListener("pagehide", saver.save);
  }
  if (!saver.timer) saver.timer = setTimeout(saver.save, 0);
});

}  // namespace

// A rollback journal: between transactions the store is the one file, complete, whenever a save
// catches it. (WAL would keep the latest commits in a second file, the store's pages only after
// a checkpoint; and no second process ever reads the file here.)
const char* PrefsDurability::JournalMode() { return "DELETE"; }

void PrefsDurability::Committed() { SaveSoon(); }

}  // namespace engine
