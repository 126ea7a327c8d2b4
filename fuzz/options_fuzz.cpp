// The command line: the arguments after the program's name, one per NUL-separated piece of the
// input, parsed as the program parses them; the --ads settings of a good line then go to the
// SDK stand-ins as a run starts them.
#include "FuzzHarness.h"
#include "main/Options.h"
#include "main/StandInSetup.h"

namespace {

std::vector<std::string> Arguments(const std::string& input) {
  std::vector<std::string> args;
  size_t begin = 0;
  for (size_t end; (end = input.find('\0', begin)) != std::string::npos; begin = end + 1)
    args.push_back(input.substr(begin, end - begin));
  if (begin < input.size()) args.push_back(input.substr(begin));
  return args;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::FuzzHarness::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto options = game::Options::Parse(Arguments(fuzz::FuzzHarness::Text(data, size)), error);
  if (!options) return 0;
  // The run's own folders stay the scratch ones: only the settings are of interest here.
  options->assets = fuzz::FuzzHarness::Root();
  options->dataDir = fuzz::FuzzHarness::Root() / "data";
  game::StandInSetup::Start(*options, error);
  return 0;
}
