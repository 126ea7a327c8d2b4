#pragma once

namespace game {

// Which character a level's story features; decides skins and the win picture.
enum class Sex { None = 0, Male = 1, Female = 2, Both = 3 };

}  // namespace game
