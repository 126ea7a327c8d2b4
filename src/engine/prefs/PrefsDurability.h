#pragma once

namespace engine {

// What makes a committed preference write last on this platform. On the desktop a commit is in
// the operating system's hands when it returns. In the browser the data folder is a copy in
// memory of what the page keeps in the browser's storage (IndexedDB), and a write lasts only
// once the folder has been synced back there.
class PrefsDurability {
 public:
  // SQLite's journal mode for the store on this platform.
  static const char* JournalMode();
  // After every committed write.
  static void Committed();
};

}  // namespace engine
