/*
 * Keeps textures in a map keyed by sprite content, each entry stamped with the use it was last
 * marked in and the frame it was last drawn. StartNewUse moves the use number on, marking brings
 * entries up to it, and DropUnused then erases those left behind, so marking must come in between.
 * DropIdle works within a use and leaves the erased picture's size in the shelf map.
 */
#include "engine/render/SpriteTextures.h"

namespace engine {

const SpriteTextures::Kept* SpriteTextures::Find(uint64_t content) const {
  auto found = entries_.find(content);
  return found == entries_.end() ? nullptr : &found->second;
}

void SpriteTextures::MarkUsed(uint64_t content) {
  if (auto found = entries_.find(content); found != entries_.end()) found->second.use = use_;
}

void SpriteTextures::MarkDrawn(uint64_t content, long frame) {
  if (auto found = entries_.find(content); found != entries_.end()) found->second.drawn = frame;
}

const Texture* SpriteTextures::Replace(uint64_t content, const RasterSize& size, std::unique_ptr<Texture> texture, bool stored) {
  if (!texture) return nullptr;
  auto [entry, added] = entries_.try_emplace(content);
  // The last drawn frame survives a replacement, so a new size does not restart the idle count.
  const long drawn = added ? kNeverDrawn : entry->second.drawn;
  entry->second = {std::move(texture), size, use_, stored, drawn};
  return entry->second.texture.get();
}

// The entry stays, holding a null texture, until Replace fills it.
std::unique_ptr<Texture> SpriteTextures::Take(uint64_t content) {
  auto found = entries_.find(content);
  return found == entries_.end() ? nullptr : std::move(found->second.texture);
}

void SpriteTextures::DropUnused() {
  std::erase_if(entries_, [this](const auto& item) { return item.second.use != use_; });
}

void SpriteTextures::Shelve(uint64_t content, const RasterSize& size) {
  auto [entry, added] = shelved_.try_emplace(content, size);
  if (!added) entry->second = PictureSize::Union(entry->second, size);
}

const RasterSize* SpriteTextures::Shelved(uint64_t content) const {
  auto found = shelved_.find(content);
  return found == shelved_.end() ? nullptr : &found->second;
}

void SpriteTextures::DropIdle(long before) {
  std::erase_if(entries_, [this, before](const auto& item) {
    const bool idle = item.second.stored && item.second.drawn != kNeverDrawn && item.second.drawn < before;
    if (idle) Shelve(item.first, item.second.size);
    return idle;
  });
}

}  // namespace engine
