// The advert identifiers (config/ads.json), loaded and checked as the advert drivers ask for them.
#include "FuzzHarness.h"
#include "engine/assets/Resources.h"
#include "game/ads/AdsSettings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::FuzzHarness::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzHarness::WriteAsset(std::string(game::AdsSettings::kPath) + ".json", data, size);
  engine::Resources::Forget(game::AdsSettings::kPath);
  game::AdsSettings::Get();
  return 0;
}
