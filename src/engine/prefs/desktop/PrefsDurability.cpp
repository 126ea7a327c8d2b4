#include "engine/prefs/PrefsDurability.h"

namespace engine {

// WAL with synchronous=NORMAL: a commit is in the operating system's hands when the call returns,
// which is what survives a killed process, without a disk flush per write; and a reader (a second
// copy of the game, a read-only connection) never waits for the writer.
const char* PrefsDurability::JournalMode() { return "WAL"; }

// Nothing more to do: the commit is already the operating system's.
void PrefsDurability::Committed() {}

}  // namespace engine
