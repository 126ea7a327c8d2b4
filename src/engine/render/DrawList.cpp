/*
 * Records a frame's drawing steps, with copies of their meshes, to be replayed by ForEach or
 * compared with another frame's. Restart sets used_ back to zero and the Add methods fill steps
 * through Next; ForEach and the comparison stop at used_, since steps_ may hold leftovers from a
 * longer frame.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

namespace {

bool SameVertex(const Vertex& a, const Vertex& b) {
  return a.x == b.x && a.y == b.y && a.color == b.color && a.u == b.u && a.v == b.v;
}

ScreenRect Extent(const Mesh& mesh) {
  if (mesh.vertices.empty()) return {};
  float minX = mesh.vertices[0].x, maxX = minX, minY = mesh.vertices[0].y, maxY = minY;
  for (const Vertex& vertex : mesh.vertices) {
    minX = std::min(minX, vertex.x), maxX = std::max(maxX, vertex.x);
    minY = std::min(minY, vertex.y), maxY = std::max(maxY, vertex.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

bool DrawList::Same(const Step& a, const Step& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case DrawList::Kind::Clear: return a.color == b.color;
    case DrawList::Kind::Clip: return a.clip == b.clip;
    case DrawList::Kind::Mesh:
      // The four-iterator std::equal also returns false when the lengths differ, so no vertex past
      // an end is read.
      return a.textureSerial == b.textureSerial && a.mesh.indices == b.mesh.indices &&
             std::equal(a.mesh.vertices.begin(), a.mesh.vertices.end(), b.mesh.vertices.begin(), b.mesh.vertices.end(),
                        SameVertex);
  }
  return false;
}

void DrawList::Restart(int width, int height) {
  width_ = width;
  height_ = height;
  used_ = 0;
}

// The reference holds only until the next call, which may grow steps_ and move its elements. A
// reused step keeps the fields of its former kind, so readers must go by kind.
DrawList::Step& DrawList::Next(Kind kind) {
  if (used_ == steps_.size()) steps_.emplace_back();
  Step& step = steps_[used_++];
  step.kind = kind;
  return step;
}

void DrawList::AddClear(Color color) { Next(Kind::Clear).color = color; }

void DrawList::AddClip(const std::optional<ScreenRect>& clip) { Next(Kind::Clip).clip = clip; }

void DrawList::AddMesh(const Mesh& mesh, const Texture* texture) {
  Step& step = Next(Kind::Mesh);
  step.mesh.vertices.assign(mesh.vertices.begin(), mesh.vertices.end());
  step.mesh.indices.assign(mesh.indices.begin(), mesh.indices.end());
  step.bounds = Extent(mesh);
  step.texture = texture;
  // Stored now because Same compares serials without touching the texture, which may be gone by
  // then.
  step.textureSerial = texture ? texture->serial() : 0;
}

void DrawList::ForEach(const std::function<void(const Step&)>& draw) const {
  for (size_t i = 0; i < used_; ++i) draw(steps_[i]);
}

bool DrawList::operator==(const DrawList& other) const {
  if (width_ != other.width_ || height_ != other.height_ || used_ != other.used_) return false;
  for (size_t i = 0; i < used_; ++i)
    if (!Same(steps_[i], other.steps_[i])) return false;
  return true;
}

}  // namespace engine
