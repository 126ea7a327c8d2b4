#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// What a publisher fills in before a release, checked in the asset root (Resources::Root): the
// advert settings (assets/config/ads.json: every identifier of the publisher's own, of its
// SDK's form, and the pacing) and the analytics settings (assets/config/sdk.json). The game's
// content has its own check; --check-release runs both. No identifier, key or address is ever
// written out: a problem is named by its setting.
class ReleaseCheck {
 public:
  using Report = std::function<void(const std::string& line)>;

  // One line per problem; returns their count.
  static int Run(const Report& report);
  // At start-up: one warning line when an advert identifier is still a placeholder, since
  // such a build shows adverts and earns nothing.
  static void WarnOfPlaceholders();
  // What is wrong with the analytics collector's address in the analytics settings, or empty
  // when it is fine: left out or empty (events stay in the local file), or an http or https
  // address.
  static std::string EndpointProblem(const nlohmann::json& settings);

 private:
  static int CheckAdverts(const Report& report);
  static int CheckAnalytics(const Report& report);
};

}  // namespace game
