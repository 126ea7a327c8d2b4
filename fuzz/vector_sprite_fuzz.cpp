// A vector sprite (Sprites/.../<name>.json), read by the loader Resources calls for it.
#include "FuzzHarness.h"
#include "engine/render/Sprite.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::FuzzHarness::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz::FuzzHarness::WriteAsset("Input/Sprite.json", data, size);
  std::string error;
  engine::Sprite::LoadAsset(file, "Sprite", error);
  return 0;
}
