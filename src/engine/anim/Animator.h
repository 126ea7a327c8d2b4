#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Graphic;

// Plays named states, each an animation clip of this object and its children. A state plays
// from its start whenever it is asked for, and advances in Update by the frame's scaled step
// (the unscaled step when `unscaledTime` is set, for panels that animate while the game is
// paused).
class Animator : public Component {
 public:
  bool unscaledTime = false;
  // The state played each time the object is shown; empty for none (then it waits for Play).
  std::string defaultState;

  // Adds a state with a new clip to build in place, or one that is shared.
  AnimationClip& AddState(const std::string& name, float length, bool loop = false);
  void AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip);
  // The state's clip, or null if there is no such state.
  std::shared_ptr<const AnimationClip> GetClip(const std::string& name) const;

  // Starts the state from its beginning (again, if it is playing) and poses it at once. An
  // unknown state is refused with an error line and the current one plays on.
  void Play(const std::string& state);
  const std::string& currentState() const { return current_; }
  // Seconds into the current state (held at its length once a clip that does not loop ends).
  double stateTime() const { return time_; }

  void OnEnable() override;
  void Update() override;

 private:
  // What one curve of the current clip drives, found when the state starts.
  struct Binding {
    Ref<GameObject> object;
    Ref<Graphic> graphic;
  };
  void Bind();
  void Pose();

  std::map<std::string, std::shared_ptr<const AnimationClip>> states_;
  std::string current_;
  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Binding> bindings_;  // one per curve of clip_
  double time_ = 0;
};

}  // namespace engine
