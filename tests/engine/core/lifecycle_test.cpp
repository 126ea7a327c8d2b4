/*
 * Checks when component hooks run, and when objects stop being reachable, as scenes load and
 * objects are hidden, shown and destroyed. Journal components append their hooks to one list held
 * by the fixture; tests step the engine with Frame and then look at the order or number of
 * entries. Some hooks run inside the very call that causes them and others wait for a later frame,
 * so where the Frame calls stand matters as much as the checks. Parent and child positions are
 * checked here too.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Writes every hook it receives into a shared journal, tagged with its name.
struct Journal : Component {
  Journal(std::vector<std::string>* out_, std::string tag_) : out(out_), tag(std::move(tag_)) {}
  // Borrowed, not owned: the list must outlive the component's last hook, OnDestroy included.
  std::vector<std::string>* out;
  std::string tag;
  void Note(const std::string& hook) { out->push_back(tag + "." + hook); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

class LifecycleTest : public testing_support::EngineFixture {
 protected:
  // The object's name doubles as the journal tag, giving entries such as child.Awake. Outside a
  // scene build, a component added to an active object wakes within AddComponent.
  Journal* Make(const std::string& name, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    return object->AddComponent<Journal>(&journal_, name);
  }
  int Count(const std::string& entry) const { return static_cast<int>(std::count(journal_.begin(), journal_.end(), entry)); }
  // An entry that is not there gives journal_.size(), one past the last index, so an earlier-than
  // check fails when its left entry is missing.
  size_t IndexOf(const std::string& entry) const {
    return static_cast<size_t>(std::find(journal_.begin(), journal_.end(), entry) - journal_.begin());
  }
  std::vector<std::string> journal_;
};

TEST_F(LifecycleTest, SceneBuildWakesEverythingBeforeAnyStartAndStartsNextFrame) {
  SceneManager::RegisterScene("Test", [this] {
    GameObject::Create("a")->AddComponent<Journal>(&journal_, "a");
    EXPECT_TRUE(journal_.empty()) << "nothing wakes while the scene is being built";
    GameObject::Create("b")->AddComponent<Journal>(&journal_, "b");
  });
  auto op = SceneManager::LoadSceneAsync("Test");
  EXPECT_FALSE(op->isDone);
  Frame();  // the load completes at the end of this frame
  ASSERT_TRUE(op->isDone);
  EXPECT_TRUE(op->succeeded);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Test");
  EXPECT_EQ(journal_, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
  Frame();
  // The four wake entries hold places 0 to 3, so the Starts follow at 4 and 5, in the order the
  // objects were made.
  EXPECT_EQ(IndexOf("a.Start"), 4u);
  EXPECT_EQ(IndexOf("b.Start"), 5u);
  EXPECT_LT(IndexOf("b.Start"), IndexOf("a.Update"));
  EXPECT_LT(IndexOf("a.Update"), IndexOf("a.LateUpdate"));
}

TEST_F(LifecycleTest, HiddenObjectsGetNoUpdateAndNeverStartUntilShown) {
  Journal* parent = Make("parent");
  Journal* child = Make("child", parent->transform());
  child->gameObject()->SetActive(false);
  Frames(2);
  EXPECT_EQ(Count("child.Start"), 0) << "hidden before its first frame: it has not started";
  // Dropping the earlier entries leaves only what hiding the parent causes.
  journal_.clear();
  parent->gameObject()->SetActive(false);
  EXPECT_EQ(journal_, std::vector<std::string>{"parent.OnDisable"});  // the child was already hidden
  Frame();
  EXPECT_EQ(Count("parent.Update"), 0);

  GameObject* late = GameObject::Create("late");
  // Hidden before the component is added, since on an active object AddComponent would already
  // have run Awake.
  late->SetActive(false);
  late->AddComponent<Journal>(&journal_, "late");
  Frames(3);
  EXPECT_EQ(Count("late.Awake"), 0) << "created inactive: no Awake until first shown";
  late->SetActive(true);
  EXPECT_EQ(Count("late.Awake"), 1);
  EXPECT_EQ(Count("late.OnEnable"), 1);
  // Awake and OnEnable ran within SetActive, but Start still waits for the next frame.
  EXPECT_EQ(Count("late.Start"), 0);
  Frame();
  EXPECT_EQ(Count("late.Start"), 1);
}

TEST_F(LifecycleTest, RefsReadNullAfterDestroyDestroyImmediateAndSceneUnload) {
  Journal* deferred = Make("deferred");
  Journal* immediate = Make("immediate");
  Journal* child = Make("child", immediate->transform());
  Ref<Journal> deferredRef(deferred), immediateRef(immediate), childRef(child);
  Ref<GameObject> objectRef(immediate->gameObject());

  Destroy(deferred->gameObject());
  EXPECT_TRUE(deferredRef) << "Destroy takes effect at the end of the frame";
  DestroyImmediate(immediate->gameObject());
  EXPECT_FALSE(immediateRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(objectRef);
  EXPECT_LT(IndexOf("child.OnDestroy"), IndexOf("immediate.OnDestroy")) << "children go first";
  EXPECT_LT(IndexOf("immediate.OnDisable"), IndexOf("immediate.OnDestroy"));
  // After this frame `deferred` points to a destroyed component, so only its Ref may be asked.
  Frame();
  EXPECT_FALSE(deferredRef);
  EXPECT_EQ(Count("deferred.OnDestroy"), 1);

  SceneManager::RegisterScene("Next", [] {});
  Journal* survivor = Make("survivor");
  SceneManager::DontDestroyOnLoad(survivor->gameObject());
  Journal* local = Make("local");
  Ref<Journal> survivorRef(survivor), localRef(local);
  SceneManager::LoadSceneAsync("Next");
  Frame();
  EXPECT_FALSE(localRef);
  ASSERT_TRUE(survivorRef);
  // Cleared after the load, so that the one Update counted comes from the next frame alone.
  journal_.clear();
  Frame();
  EXPECT_EQ(Count("survivor.Update"), 1) << "survivors of a load keep running";
  EXPECT_EQ(GameObject::Find("survivor"), survivor->gameObject());
}

TEST_F(LifecycleTest, InstantiateInsideAwakeWakesTheNewObjectAtOnce) {
  struct Spawner : Component {
    bool sawChildAwake = false;
    void Awake() override {
      GameObject* spawned = Templates::Instantiate("probe", transform());
      sawChildAwake = spawned && spawned->GetComponent<Journal>()->isAwake();
    }
  };
  // Registered before the spawner exists, because its Awake runs inside AddComponent below and
  // asks for the template there.
  Templates::Register("probe", [this](Transform* parent) {
    GameObject* root = GameObject::Create("probe", parent);
    root->AddComponent<Journal>(&journal_, "probe");
    return root;
  });
  Spawner* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
  EXPECT_TRUE(spawner->sawChildAwake);
  EXPECT_EQ(spawner->transform()->childCount(), 1u);
}

TEST_F(LifecycleTest, UnknownSceneLogsAndKeepsTheCurrentScene) {
  SceneManager::RegisterScene("Here", [] { GameObject::Create("marker"); });
  SceneManager::LoadScene("Here");
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  Frame();
  // A failed load is done as well, so isDone alone does not tell success; succeeded does.
  EXPECT_TRUE(op->isDone);
  EXPECT_FALSE(op->succeeded);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Here");
  EXPECT_NE(GameObject::Find("marker"), nullptr);
  EXPECT_TRUE(Logged("Nowhere"));
}

TEST_F(LifecycleTest, FindSkipsInactiveObjectsAndFindObjectOfTypeTakesTheFirstActive) {
  // Both share a name and a component type, so hiding the first shows whether a search goes on to
  // the second.
  Journal* a = Make("same");
  Journal* b = Make("same");
  a->gameObject()->SetActive(false);
  EXPECT_EQ(GameObject::Find("same"), b->gameObject());
  EXPECT_EQ(FindObjectOfType<Journal>(), b);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(GameObject::Find("same"), nullptr);
  EXPECT_EQ(FindObjectOfType<Journal>(), nullptr);
}

TEST_F(LifecycleTest, WorldPositionFollowsRotatedScaledParent) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->localPosition = {10, 0, 0};
  parent->transform()->localRotation = 90;
  parent->transform()->localScale = {2, 2, 1};
  GameObject* child = GameObject::Create("child", parent->transform());
  child->transform()->localPosition = {1, 0, 0};
  // Scale, then rotation, then offset: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and
  // moves by (10, 0) to (10, 2).
  const Vector3 world = child->transform()->position();
  EXPECT_NEAR(world.x, 10, 1e-5);
  EXPECT_NEAR(world.y, 2, 1e-5);
  // Keeping the world position while leaving the parent means the local position has to become the
  // old world one, (10, 2).
  child->transform()->SetParent(nullptr, true);
  EXPECT_NEAR(child->transform()->localPosition.x, 10, 1e-5);
  EXPECT_NEAR(child->transform()->localPosition.y, 2, 1e-5);
}

}  // namespace
