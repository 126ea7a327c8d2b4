#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/time/Time.h"

namespace engine {

void SkeletonAnimation::Awake() {
  if (!skeleton_ && !skeletonDataAsset.empty()) Initialize();
}

bool SkeletonAnimation::Initialize() {
  std::shared_ptr<const SkeletonData> data = Resources::Load<SkeletonData>(skeletonDataAsset);
  if (!data) return false;
  Initialize(std::move(data));
  return true;
}

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
  skeleton_ = std::make_unique<engine::Skeleton>(data);
  state_ = std::make_unique<engine::AnimationState>(std::move(data));
  if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
  if (!animationName.empty()) state_->SetAnimation(0, animationName, loop);
  Pose();
}

void SkeletonAnimation::Update() {
  if (!state_) return;
  state_->Update(Time::deltaTime);
  Pose();
}

void SkeletonAnimation::Pose() {
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::Render(RenderContext& context) {
  if (!skeleton_) return;
  const Affine2D objectToWorld = transform()->LocalToWorld();
  for (const Slot& slot : skeleton_->slots()) {
    const Attachment* attachment = slot.attachment;
    if (!attachment) continue;
    const Affine2D boneToWorld = objectToWorld * slot.bone().WorldMatrix();
    if (attachment->type == AttachmentType::Shape) {
      context.FillShape(attachment->shape, boneToWorld, slot.color);
      continue;
    }
    const Color& tint = attachment->tint;
    const Color color{tint.r * slot.color.r, tint.g * slot.color.g, tint.b * slot.color.b, tint.a * slot.color.a};
    context.DrawSprite(*attachment->sprite, boneToWorld * attachment->spriteToBone, color);
  }
}

}  // namespace engine
