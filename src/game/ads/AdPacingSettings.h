#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldCodec.h"

namespace game {

// How closely the game's full-screen adverts may follow one another: the "pacing" object of
// assets/config/ads.json, in the publisher's hands. A key left out takes its default, and the
// defaults pace nothing: every advert the game asks for may show.
struct AdPacingSettings {
  // No interstitial within this many real seconds after the last full-screen advert closed.
  float interstitialMinSeconds = 0;
  // False: no first-open app-open advert on the first run of a fresh install.
  bool appOpenOnFirstLaunch = true;
  // No app-open advert within this many real seconds after the last full-screen advert closed.
  float appOpenMinSeconds = 0;
};

}  // namespace game

// A key that is not one of the three is refused like a bad value: misspelt, it would pace
// nothing without a word.
template <>
struct engine::FieldCodec<game::AdPacingSettings> {
  static bool Read(const nlohmann::json& value, game::AdPacingSettings& out, std::string& error);
};
