/*
 * Plays a skeleton on a game object: Initialize builds the skeleton and its animation state from
 * the same data, Update advances the state and poses the bones, and Render draws the slots in
 * order. Before Initialize has succeeded, updating, drawing and measuring do nothing. Drawing and
 * measuring chain the same maps, from attachment to bone to skeleton to world, and so depend on
 * the world transforms that Pose refreshes.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// The attachment's own box (in its bone's units) and the map from it to the bone.
Box2 AttachmentBox(const Attachment& attachment, Affine2D& toBone) {
  if (attachment.type == AttachmentType::Shape) {
    toBone = {};
    return attachment.shape.Bounds();
  }
  const Sprite& sprite = *attachment.sprite;
  const float w = sprite.width() / Sprite::kPixelsPerUnit, h = sprite.height() / Sprite::kPixelsPerUnit;
  toBone = attachment.spriteToBone;
  Box2 box;
  // Puts the pivot at the origin: a sprite 2 by 4 units with its pivot at (0.5, 0) gets the
  // corners (-1, 0) and (1, 4).
  box.Add({-sprite.pivot().x * w, -sprite.pivot().y * h});
  box.Add({(1 - sprite.pivot().x) * w, (1 - sprite.pivot().y) * h});
  return box;
}

float Opacity(const Slot& slot, const Attachment& attachment) {
  const float own = attachment.type == AttachmentType::Shape ? attachment.shape.color.a : attachment.tint.a;
  return slot.color.a * own;
}

}  // namespace

void SkeletonAnimation::Awake() {
  if (!skeleton_ && !skeletonDataAsset.empty()) Initialize();
}

bool SkeletonAnimation::Initialize() {
  std::shared_ptr<const SkeletonData> data = Resources::Load<SkeletonData>(skeletonDataAsset);
  // A failed load returns before anything is replaced, so a skeleton and state built earlier stay
  // in use.
  if (!data) return false;
  Initialize(std::move(data));
  return true;
}

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
  skeleton_ = std::make_unique<engine::Skeleton>(data);
  state_ = std::make_unique<engine::AnimationState>(std::move(data));
  if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
  if (!animationName.empty()) state_->SetAnimation(0, animationName, loop);
  // Posing comes after the skin and the animation are set, so attachment keys at time 0 resolve
  // through the chosen skin and the first pose is already the animation's.
  Pose();
}

void SkeletonAnimation::Update() {
  if (!state_) return;
  state_->Update(Time::deltaTime);
  Pose();
}

void SkeletonAnimation::Pose() {
  // Apply writes local poses, colours and attachments but no world transforms, so those are
  // recomputed after it.
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

Box2 SkeletonAnimation::DrawnBounds(const std::vector<int>& slots) const {
  Box2 bounds;
  if (!skeleton_) return bounds;
  const Affine2D objectToWorld = transform()->LocalToWorld();
  for (const int index : slots) {
    const Slot& slot = skeleton_->slots()[index];
    // Slots that show nothing or are fully transparent add nothing; if that leaves no slot, the
    // returned box is as empty as it started.
    if (!slot.attachment || Opacity(slot, *slot.attachment) <= 0) continue;
    Affine2D toBone;
    const Box2 own = AttachmentBox(*slot.attachment, toBone);
    if (own.empty()) continue;
    const Affine2D toWorld = objectToWorld * slot.bone().WorldMatrix() * toBone;
    // All four corners are needed once there is a turn: a unit square turned 45° about its min
    // corner spans x from about -0.71 to 0.71, while its min and max corners both land on x 0.
    for (const Vector2 corner : {own.min, Vector2{own.max.x, own.min.y}, own.max, Vector2{own.min.x, own.max.y}}) {
      const Vector3 world = toWorld.Apply({corner.x, corner.y, 0});
      bounds.Add({world.x, world.y});
    }
  }
  return bounds;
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

void SkeletonAnimation::ExpectPictures(Renderer& renderer, const Camera* camera) const {
  if (!skeleton_ || !camera) return;
  const Affine2D objectToTarget = camera->WorldToTarget() * transform()->LocalToWorld();
  // Goes through every skin rather than just the current one, so sprites that a skin change or an
  // attachment key could bring in are announced too, sized by the slot's present bone transform.
  for (const auto& skin : skeleton_->data().skins)
    for (const auto& [key, attachment] : skin->attachments()) {
      if (attachment.type != AttachmentType::Sprite || !attachment.sprite) continue;
      const Slot& slot = skeleton_->slots()[key.first];
      const Affine2D toTarget = objectToTarget * slot.bone().WorldMatrix() * attachment.spriteToBone;
      // Compares addresses, which works because the loop binds the skin's own element by
      // reference; a sprite of the same name in another skin counts as not shown.
      const bool shown = gameObject()->activeInHierarchy() && slot.attachment == &attachment;
      renderer.ExpectPicture(*attachment.sprite, Renderer::DrawnPixels(*attachment.sprite, toTarget), shown);
    }
}

}  // namespace engine
