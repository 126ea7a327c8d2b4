#include "engine/audio/AudioPlatform.h"

#include <SDL.h>

#include <memory>

namespace engine {

namespace {

struct Opening {
  std::function<std::string()> open;
  std::promise<std::string> result;
};

int RunOpening(void* data) {
  const std::unique_ptr<Opening> opening(static_cast<Opening*>(data));
  opening->result.set_value(opening->open());
  return 0;
}

}  // namespace

// On an SDL thread, which frees what SDL keeps for it (its error text) when it ends. Should no
// thread start, the device opens here and now.
std::future<std::string> AudioPlatform::StartOpening(std::function<std::string()> open) {
  auto opening = std::make_unique<Opening>(Opening{std::move(open), {}});
  std::future<std::string> result = opening->result.get_future();
  SDL_Thread* thread = SDL_CreateThread(RunOpening, "sound device", opening.get());
  if (!thread) {
    RunOpening(opening.release());
    return result;
  }
  opening.release();  // the thread owns it now
  SDL_DetachThread(thread);
  return result;
}

// The device sounds as soon as it is open.
void AudioPlatform::Opened() {}

}  // namespace engine
