/*
 * Plays one clip at a time on an object and its children. Play looks up a state, rewinds it and
 * has Bind resolve the curves' paths to objects; Pose then writes the values for the current time,
 * at once and again on each Update. Entry i of bindings_ belongs to curve i of clip_, so a change
 * of clip_ needs a Bind before the next Pose.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The object at a path of child names below `root` ("Panel/Title"), shown or hidden.
GameObject* FindPath(GameObject* root, const std::string& path) {
  // An empty path gives root itself, and a missing child ends the walk with null. For
  // "Panel/Title" end is 5, then 11: min replaces npos, whose + 1 would wrap begin back to 0.
  GameObject* object = root;
  size_t begin = 0;
  while (object && begin < path.size()) {
    const size_t end = std::min(path.find('/', begin), path.size());
    object = object->FindChild(path.substr(begin, end - begin));
    begin = end + 1;
  }
  return object;
}

// Positions are where an object is placed in its parent; a UI object is placed by its
// anchored position, every other one by its local position.
void SetPosition(Transform& transform, int axis, float value) {
  if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
    if (axis == 0) rect->anchoredPosition.x = value;
    if (axis == 1) rect->anchoredPosition.y = value;
    if (axis == 2) rect->localPosition.z = value;
    return;
  }
  float* components[] = {&transform.localPosition.x, &transform.localPosition.y, &transform.localPosition.z};
  *components[axis] = value;
}

void SetScale(Transform& transform, int axis, float value) {
  float* components[] = {&transform.localScale.x, &transform.localScale.y, &transform.localScale.z};
  *components[axis] = value;
}

}  // namespace

AnimationClip& Animator::AddState(const std::string& name, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>(length, loop);
  // Taken before the pointer is moved into the map. Curves are to be added through it before Play,
  // since Bind covers only those present then.
  AnimationClip& building = *clip;
  states_[name] = std::move(clip);
  return building;
}

void Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
  // Replaces a state of the same name; a clip already playing goes on, as clip_ keeps it alive.
  states_[name] = std::move(clip);
}

std::shared_ptr<const AnimationClip> Animator::GetClip(const std::string& name) const {
  const auto found = states_.find(name);
  return found == states_.end() ? nullptr : found->second;
}

void Animator::Play(const std::string& state) {
  auto clip = GetClip(state);
  // An unknown name leaves the current clip playing.
  if (!clip) {
    Debug::LogError("Animator on '" + gameObject()->name() + "': no state '" + state + "'");
    return;
  }
  current_ = state;
  clip_ = std::move(clip);
  time_ = 0;
  Bind();
  Pose();
}

void Animator::OnEnable() {
  // Each enabling restarts the default state from time 0.
  if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
  if (!clip_) return;
  time_ += unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
  // A 1.2 s loop that reaches 1.3 goes on from 0.1. Length 0 is kept from fmod, which would give
  // NaN. A clip that does not loop stays at its length and is posed there on every Update,
  // overriding other writes to the same properties.
  if (time_ >= clip_->length) time_ = clip_->loop && clip_->length > 0 ? std::fmod(time_, clip_->length) : clip_->length;
  Pose();
}

void Animator::Bind() {
  bindings_.clear();
  for (const AnimationCurve& curve : clip_->curves) {
    GameObject* object = FindPath(gameObject(), curve.path);
    if (!object)
      Debug::LogError("Animator on '" + gameObject()->name() + "': state '" + current_ + "' animates '" +
                      curve.path + "', which is not there");
    Graphic* graphic = object && curve.property == AnimatedProperty::Alpha ? object->GetComponent<Graphic>() : nullptr;
    // A missing object still gets an entry, which keeps the indices matched.
    bindings_.push_back({object, graphic});
  }
}

void Animator::Pose() {
  const float time = static_cast<float>(time_);
  for (size_t i = 0; i < bindings_.size(); ++i) {
    const AnimationCurve& curve = clip_->curves[i];
    GameObject* object = bindings_[i].object.get();
    if (!object) continue;
    const float value = curve.Evaluate(time);
    // Holds because PositionX is 0 and ScaleX is 3: ScaleY, 4, gives axis 1. Alpha and Active
    // ignore it.
    const int axis = static_cast<int>(curve.property) % 3;
    switch (curve.property) {
      case AnimatedProperty::PositionX:
      case AnimatedProperty::PositionY:
      case AnimatedProperty::PositionZ: SetPosition(*object->transform(), axis, value); break;
      case AnimatedProperty::ScaleX:
      case AnimatedProperty::ScaleY:
      case AnimatedProperty::ScaleZ: SetScale(*object->transform(), axis, value); break;
      case AnimatedProperty::Alpha:
        if (Graphic* graphic = bindings_[i].graphic.get()) graphic->color.a = value;
        break;
      case AnimatedProperty::Active: object->SetActive(value >= 0.5f); break;
    }
  }
}

}  // namespace engine
