/*
 * Uses the picture cache's own default limit as the picture folder's bound.
 */
#include "main/PictureFolder.h"

#include "engine/render/PictureCache.h"

namespace game {

uintmax_t PictureFolder::BoundBytes() { return engine::PictureCache::kDefaultBoundBytes; }

}  // namespace game
