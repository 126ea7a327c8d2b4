/*
 * Drives the window loop frame by frame and checks how SDL events reach the game: as pause calls
 * on a component, as a quit request and as events handed to subscribers. The tests put events in
 * SDL's queue, where they wait until a frame is run, so frames come between sending and checking.
 * The last test stands apart and checks an environment variable set up for video.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/app/Window.h"
#include "engine/app/WindowPlatform.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Keeps every call in order, so a test sees how often the game was told as well as what: two calls
// with true would fail where one is expected.
struct PauseProbe : Component {
  std::vector<bool> pauses;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// The window loop on SDL's dummy video driver, fed with the events a desktop would send.
class GameWindow : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // SDL reads the driver's name when video starts, so it is set before the window opens.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    window = Window::Open("test", error);
    ASSERT_TRUE(window) << error;
    probe = GameObject::Create("Probe")->AddComponent<PauseProbe>();
  }
  void TearDown() override {
    window.reset();
    EngineFixture::TearDown();
  }

  void Send(Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    event.window.windowID = SDL_GetWindowID(window->sdlWindow());
    // SDL copies the event into its queue, so a local one will do.
    SDL_PushEvent(&event);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) window->Frame();
  }

  std::unique_ptr<Window> window;
  PauseProbe* probe = nullptr;
};

TEST_F(GameWindow, OnePauseWhenHiddenAndOneResumeWhenBack) {
  // Two reasons to pause arrive together and must give a single call; the resume waits until both
  // are gone.
  Send(SDL_WINDOWEVENT_FOCUS_LOST);
  Send(SDL_WINDOWEVENT_MINIMIZED);
  Frames(2);
  EXPECT_EQ(probe->pauses, std::vector<bool>{true});
  Send(SDL_WINDOWEVENT_RESTORED);
  Frames(2);
  EXPECT_EQ(probe->pauses, std::vector<bool>{true}) << "restored but still without focus";
  Send(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frames(2);
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
}

TEST_F(GameWindow, ClosingTheWindowAsksTheGameToQuit) {
  Frames(1);
  EXPECT_FALSE(Application::quitRequested());
  Send(SDL_WINDOWEVENT_CLOSE);
  Frames(1);
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(GameWindow, FramesAdvanceTheGameClocksAndShareTheirEvents) {
  int seen = 0;
  // The comparison adds 1 for a user event and 0 for others, so the total of 1 after three frames
  // means it was delivered once.
  window->onEvent.Subscribe([&seen](const SDL_Event& event) { seen += event.type == SDL_USEREVENT; });
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
  Frames(3);
  EXPECT_EQ(Time::frameCount, 3);
  EXPECT_GT(Time::realtimeSinceStartup, 0);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(Window::Current(), window.get());
}

}  // namespace

// SDL's video is started without the table of key sequences that type accented letters (the
// game takes no typed text), unless the player names a table of their own.
TEST(WindowPlatformTest, VideoStartsWithAnEmptyComposeTableUnlessThePlayerNamesOne) {
  struct Case {
    const char* players;  // null: none set
    const char* used;
  };
  for (const Case& c : {Case{nullptr, "/dev/null"}, Case{"/home/player/.XCompose", "/home/player/.XCompose"}}) {
    if (c.players)
      setenv("XCOMPOSEFILE", c.players, 1);
    else
      unsetenv("XCOMPOSEFILE");
    // The second case overwrites what this call left in the environment during the first, so
    // neither case depends on the other.
    WindowPlatform::PrepareVideo();
    ASSERT_NE(std::getenv("XCOMPOSEFILE"), nullptr);
    EXPECT_STREQ(std::getenv("XCOMPOSEFILE"), c.used);
  }
  unsetenv("XCOMPOSEFILE");
}
