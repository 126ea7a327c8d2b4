// An item record (GameData/ItemData/Level<N>/<Item>.json), loaded through Resources as the
// item bar loads it; its icon names one of the shipped sprites.
#include "FuzzHarness.h"
#include "engine/assets/Resources.h"
#include "game/data/ItemData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::FuzzHarness::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzHarness::WriteAsset("Input/Item.json", data, size);
  engine::Resources::Forget("Input/Item");
  std::string error;
  engine::Resources::TryLoad<game::ItemData>("Input/Item", error);
  return 0;
}
