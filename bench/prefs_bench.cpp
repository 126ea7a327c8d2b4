#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>

#include "engine/prefs/PlayerPrefs.h"

namespace {

// A committed write to a real store file: what the game pays each time it saves progress.
void BM_PrefsSetInt(benchmark::State& state) {
  char pattern[] = "/tmp/storypick-bench-prefs-XXXXXX";
  if (!mkdtemp(pattern)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  engine::PlayerPrefs::Open(pattern);
  int value = 0;
  for (auto _ : state) engine::PlayerPrefs::SetInt("levelReached", ++value);
  engine::PlayerPrefs::Close();
  std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_PrefsSetInt);

}  // namespace
