#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace testing_support {

// The demo character of tests/fixtures/skeletons/demo.json, at the fixed frame step. Its clips
// land on frames: intro, intro1, win1 0.5 s (30 frames); idle, idle1, outro 1 s (60 frames);
// lose1 0.25 s (15 frames), lose1_loop 0.5 s. Mixes: intro->idle 0.1 s, idle1->win1 and
// idle1->lose1 0.2 s, every other pair 0.
template <class Base = EngineFixture>
class SkeletonFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    engine::Resources::SetRoot(STORYPICK_FIXTURES_DIR);
    demo = engine::Resources::Load<engine::SkeletonData>("skeletons/demo");
    ASSERT_NE(demo, nullptr);
  }
  void TearDown() override {
    engine::Resources::ClearCache();
    Base::TearDown();
  }

  engine::SkeletonAnimation* MakeCharacter(const std::string& name = "Character") {
    auto* character = engine::GameObject::Create(name)->AddComponent<engine::SkeletonAnimation>();
    character->Initialize(demo);
    return character;
  }

  std::shared_ptr<const engine::SkeletonData> demo;
};

// What happened on which frame, as "<frame> <what>".
struct Timeline {
  std::vector<std::string> lines;

  void Note(const std::string& what) { lines.push_back(std::to_string(engine::Time::frameCount) + " " + what); }
  // Notes every completion of the entry as "<name> complete".
  void Watch(const std::shared_ptr<engine::TrackEntry>& entry) {
    entry->Complete.Subscribe([this](engine::TrackEntry* e) { Note(e->animation().name + " complete"); });
  }
};

}  // namespace testing_support
