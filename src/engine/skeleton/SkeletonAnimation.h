#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Box2.h"
#include "engine/render/PictureUser.h"
#include "engine/render/Renderable.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// A skeleton on a game object: advances its animation state by the scaled frame time in Update
// (so completion handlers run in the frame's update phase), poses the skeleton, and draws its
// slots in order at the object's transform, one bone unit to one local unit.
//
// Configure the fields before the object wakes (a template or scene builder sets them right
// after AddComponent), or call Initialize after changing them.
class SkeletonAnimation : public Renderable, public PictureUser {
 public:
  std::string skeletonDataAsset;  // resource path, e.g. "Skeletons/Level1"
  std::string initialSkinName;    // optional
  std::string animationName;      // optional, played on track 0 from the start
  bool loop = true;

  // Builds the skeleton and its state from `skeletonDataAsset`; false (after the loader's error
  // line) if it does not load, which leaves the component without a skeleton.
  bool Initialize();
  // The same from data already loaded.
  void Initialize(std::shared_ptr<const SkeletonData> data);

  // Null until initialised.
  engine::Skeleton* Skeleton() const { return skeleton_.get(); }
  engine::AnimationState* AnimationState() const { return state_.get(); }
  const SkeletonData* skeletonData() const { return skeleton_ ? &skeleton_->data() : nullptr; }

  // The world box around what those slots (indices) draw now: the attachments they show, left
  // out where their colour makes them invisible. Empty when they draw nothing.
  Box2 DrawnBounds(const std::vector<int>& slots) const;

  void Awake() override;
  void Update() override;
  void Render(RenderContext& context) override;
  // Every sprite of every skin, since a story changes skins and attachments as it goes, each
  // at the size its slot's bone gives it in the pose of now.
  void ExpectPictures(Renderer& renderer, const Camera* camera) const override;

 private:
  void Pose();

  std::unique_ptr<engine::Skeleton> skeleton_;
  std::unique_ptr<engine::AnimationState> state_;
};

}  // namespace engine
