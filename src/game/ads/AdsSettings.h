#pragma once

#include <string>
#include <tuple>

#include "engine/assets/Record.h"

namespace game {

// The advert identifiers of the publisher's accounts: the mediation SDK key and ad units, the
// app-open tiers, and the second driver's application and ad units. They are settings
// (assets/config/ads.json), never written into code and never logged.
struct AdsSettings : engine::Record {
  static constexpr const char* kPath = "config/ads";

  std::string MaxSdkKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string RewardedInterstitialAdUnitId;
  std::string BannerAdUnitId;
  std::string MRecAdUnitId;
  std::string ID_TIER_1;
  std::string ID_TIER_2;
  std::string ID_TIER_3;
  std::string APP_ID;
  std::string banner_id;
  std::string inter_id;
  std::string reward_id;

  static constexpr auto fields = std::tuple{
      engine::Field("MaxSdkKey", &AdsSettings::MaxSdkKey),
      engine::Field("InterstitialAdUnitId", &AdsSettings::InterstitialAdUnitId),
      engine::Field("RewardedAdUnitId", &AdsSettings::RewardedAdUnitId),
      engine::Field("RewardedInterstitialAdUnitId", &AdsSettings::RewardedInterstitialAdUnitId),
      engine::Field("BannerAdUnitId", &AdsSettings::BannerAdUnitId),
      engine::Field("MRecAdUnitId", &AdsSettings::MRecAdUnitId),
      engine::Field("ID_TIER_1", &AdsSettings::ID_TIER_1),
      engine::Field("ID_TIER_2", &AdsSettings::ID_TIER_2),
      engine::Field("ID_TIER_3", &AdsSettings::ID_TIER_3),
      engine::Field("APP_ID", &AdsSettings::APP_ID),
      engine::Field("banner_id", &AdsSettings::banner_id),
      engine::Field("inter_id", &AdsSettings::inter_id),
      engine::Field("reward_id", &AdsSettings::reward_id)};

  // The settings of the asset root. When the file is missing or malformed the loader's error
  // line says so and every identifier is empty; a value not of its SDK's form gets one error
  // line naming the field.
  static AdsSettings Get();
  // The first field whose value is not of its SDK's form, with the form it needs; empty when
  // every one is.
  std::string FirstMisfit() const;
};

}  // namespace game
