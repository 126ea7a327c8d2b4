#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Record.h"
#include "game/ads/AdPacingSettings.h"

namespace game {

// The advert identifiers of the publisher's accounts: the mediation SDK key and ad units, the
// app-open tiers, and the second driver's application and ad units. They are settings
// (assets/config/ads.json), never logged; the code knows only the placeholders the file ships
// with. The same file holds the pacing of the full-screen adverts.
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
  AdPacingSettings pacing;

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
      engine::Field("reward_id", &AdsSettings::reward_id),
      engine::Field("pacing", &AdsSettings::pacing)};

  // The settings of the asset root. When the file is missing or malformed the loader's error
  // line says so and every identifier is empty; a value not of its SDK's form gets one error
  // line naming the field.
  static AdsSettings Get();
  // The first field whose value is not of its SDK's form, with the form it needs; empty when
  // every one is.
  std::string FirstMisfit() const;
  // Every such field, one line each.
  std::vector<std::string> Misfits() const;
  // The names of the fields that still hold the placeholder the game ships with. Such a value
  // fits its form, so the SDKs take it, but it belongs to no publisher's account: the adverts
  // it asks for earn nothing. (The rewarded-interstitial and MRec units are placeholders by
  // design, for formats the game never starts, and are not counted.)
  std::vector<std::string> Placeholders() const;
};

}  // namespace game
