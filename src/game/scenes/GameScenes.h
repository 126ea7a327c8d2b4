#pragma once

namespace game {

// The game's object templates and scenes, registered by name with the engine. Templates come
// first: level records name their template, and a record naming an unknown one is rejected.
void RegisterTemplates();
void RegisterScenes();

}  // namespace game
