// A level record (GameData/LevelData/Level<N>.json): loaded through Resources and checked as
// --check-content checks it, against the shipped skeletons, sprites and level 1's item records.
#include "FuzzHarness.h"
#include "engine/assets/Resources.h"
#include "game/data/ContentCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::FuzzHarness::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzHarness::WriteAsset("GameData/LevelData/Level1.json", data, size);
  engine::Resources::Forget("GameData/LevelData/Level1");
  game::ContentCheck::CheckLevel(1, [](const std::string&) {});
  return 0;
}
