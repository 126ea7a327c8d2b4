#pragma once

namespace game {

// The situation an item is offered in; compared numerically with the 1-based situation number.
enum class SituationNumber { Situation1 = 1, Situation2 = 2, Situation3 = 3, Situation4 = 4, Situation5 = 5 };

}  // namespace game
