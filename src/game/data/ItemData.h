#pragma once

#include <memory>
#include <tuple>

#include "engine/assets/Record.h"
#include "engine/render/Sprite.h"
#include "game/data/SituationNumber.h"

namespace game {

// One item a level offers. The record's file name is the item's identity: it is what the
// level's correct answers are compared with.
struct ItemData : engine::Record {
  SituationNumber situationNumber = SituationNumber::Situation1;
  std::shared_ptr<const engine::Sprite> icon;

  static constexpr auto fields = std::tuple{engine::Field("situationNumber", &ItemData::situationNumber),
                                            engine::Field("icon", &ItemData::icon)};
};

}  // namespace game

// Authored as the plain number 1 to 5.
template <>
struct engine::FieldCodec<game::SituationNumber> {
  static bool Read(const nlohmann::json& value, game::SituationNumber& out, std::string& error) {
    int number = 0;
    if (!FieldCodec<int>::Read(value, number, error) || number < 1 || number > 5) {
      error = "expected a situation number from 1 to 5, found " + DescribeJson(value);
      return false;
    }
    out = static_cast<game::SituationNumber>(number);
    return true;
  }
};
