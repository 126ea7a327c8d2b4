// A skeleton (Skeletons/<name>.json), read by the loader Resources calls for it; its sprite
// attachments name the shipped sprites.
#include "FuzzHarness.h"
#include "engine/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::FuzzHarness::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz::FuzzHarness::WriteAsset("Input/Skeleton.json", data, size);
  std::string error;
  engine::SkeletonData::LoadAsset(file, "Skeleton", error);
  return 0;
}
