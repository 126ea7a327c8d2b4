#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/VectorShape.h"

namespace engine {

enum class AttachmentType { Shape, Sprite };

// What a slot shows, in its bone's space: a filled vector shape, or a sprite placed by an offset.
struct Attachment {
  std::string name;
  AttachmentType type = AttachmentType::Shape;
  VectorShape shape;                      // a shape attachment, in bone units
  std::shared_ptr<const Sprite> sprite;   // a sprite attachment, 100 pixels to a bone unit
  Affine2D spriteToBone;                  // the sprite's offset, turn and scale on the bone
  Color tint = Color::White();            // multiplies the sprite
};

}  // namespace engine
