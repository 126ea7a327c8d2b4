// The SDK stand-ins' settings file (config/sdk.json), read as a run starts them.
#include "FuzzHarness.h"
#include "main/StandInSetup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::FuzzHarness::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzHarness::WriteAsset("config/sdk.json", data, size);
  game::Options options;
  options.assets = fuzz::FuzzHarness::Root();
  std::string error;
  game::StandInSetup::Start(options, error);
  return 0;
}
