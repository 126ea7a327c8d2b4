#pragma once

#include <string>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A component that registers itself as the one instance of T, rejecting later copies. T names
// itself for the log lines with `static constexpr const char* kTypeName`. The instance is not
// kept across scene loads unless T asks for that itself.
template <class T>
class Singleton : public engine::Component {
 public:
  // The registered instance; found or created on demand while the game runs, none after quit.
  static T* Instance() {
    if (!m_Instance && !shuttingDown && engine::Application::isPlaying) {
      if (T* found = engine::FindObjectOfType<T>()) {
        m_Instance = found;
      } else {
        const std::string name = T::kTypeName;
        engine::Debug::LogWarning("No instance of " + name + ", a temporary one is created.");
        m_Instance = engine::GameObject::Create("Temp Instance of " + name)->template AddComponent<T>();
      }
    }
    return m_Instance.get();
  }

  void Awake() override {
    if (!m_Instance) {
      m_Instance = static_cast<T*>(this);
      return;
    }
    if (m_Instance.get() == this) return;
    engine::Debug::LogError(std::string("Another instance of ") + T::kTypeName + " is already exist! Destroying self...");
    engine::DestroyImmediate(gameObject());
  }
  void OnDestroy() override {
    if (m_Instance.get() == this) m_Instance = nullptr;
  }
  void OnApplicationQuit() override {
    m_Instance = nullptr;
    shuttingDown = true;
  }

  // Run state shared by every T (tests start each run afresh).
  static void ResetForRun() {
    m_Instance = nullptr;
    shuttingDown = false;
  }

 protected:
  static inline engine::Ref<T> m_Instance;
  static inline bool shuttingDown = false;
};

}  // namespace game
