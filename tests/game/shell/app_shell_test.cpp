#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/shell/GameManager.h"
#include "game/shell/MyCoroutine.h"
#include "game/shell/Singleton.h"
#include "support/EngineFixture.h"

using namespace game;
using engine::GameObject;

namespace {

struct Launcher : Singleton<Launcher> {
  static constexpr const char* kTypeName = "Launcher";
};

class AppShellTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Singleton<Launcher>::ResetForRun();
    engine::Application::isPlaying = true;
  }
};

TEST_F(AppShellTest, ASecondSingletonLogsAndIsGoneBeforeItsCreationStepEnds) {
  GameObject* first = GameObject::Create("first");
  Launcher* kept = first->AddComponent<Launcher>();
  GameObject* second = GameObject::Create("second");
  engine::Ref<GameObject> secondRef(second);
  second->AddComponent<Launcher>();
  EXPECT_FALSE(secondRef) << "destroyed at once, not at the end of the frame";
  EXPECT_TRUE(Logged("Another instance of Launcher is already exist! Destroying self..."));
  EXPECT_EQ(levels.back(), engine::LogLevel::Error);
  EXPECT_EQ(Launcher::Instance(), kept);

  engine::DestroyImmediate(first);
  Launcher* next = GameObject::Create("next")->AddComponent<Launcher>();
  EXPECT_EQ(Launcher::Instance(), next) << "once the first is gone the next one registers";
}

TEST_F(AppShellTest, InstanceCreatesOneTemporaryObjectAndNoneAfterQuit) {
  Launcher* made = Launcher::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "Temp Instance of Launcher");
  EXPECT_TRUE(Logged("No instance of Launcher, a temporary one is created."));
  EXPECT_EQ(Launcher::Instance(), made);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.find("No instance") != std::string::npos; }), 1);

  made->OnApplicationQuit();
  log.clear();
  EXPECT_EQ(Launcher::Instance(), nullptr);
  EXPECT_TRUE(log.empty());
}

TEST_F(AppShellTest, RealSecondsWaitGoesOnWhileGameTimeIsPaused) {
  struct Waiter : engine::Component {
    double endedAt = -1;
    engine::Routine Run(float seconds) {
      co_await MyCoroutine::WaitForRealSeconds(seconds);
      endedAt = engine::Time::realtimeSinceStartup;
    }
  };
  Waiter* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
  engine::Time::timeScale = 0;
  waiter->StartCoroutine(waiter->Run(0.5f));
  Frames(29);
  EXPECT_LT(waiter->endedAt, 0);
  Frame();
  EXPECT_NEAR(waiter->endedAt, 0.5, 1e-9);

  Waiter* instant = GameObject::Create("instant")->AddComponent<Waiter>();
  instant->StartCoroutine(instant->Run(0));
  EXPECT_GE(instant->endedAt, 0) << "no wait at all for a time of zero";
}

TEST_F(AppShellTest, CheckInternetLogsOncePerCallWithoutNetwork) {
  GameManager* manager = GameObject::Create("app")->AddComponent<GameManager>();
  engine::Application::OverrideReachability(engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(manager->CheckInternet());
  EXPECT_FALSE(manager->CheckInternet());
  EXPECT_EQ(std::count(log.begin(), log.end(), "Error. Check internet connection!"), 2);
  engine::Application::OverrideReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(manager->CheckInternet());
  Frame();
  EXPECT_EQ(engine::Application::targetFrameRate, 60);
}

}  // namespace
