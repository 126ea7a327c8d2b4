#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>

#include "engine/render/PictureSize.h"

namespace engine {

class Sprite;

// Pictures the game will draw but has not made yet, made a few milliseconds a frame after the
// frame is shown, so that no frame has to make many at once. It needs no thread: the browser
// has none to give.
//
// What is queued is what the loaded scenes will draw (all of a scene's pictures are known once
// it is built: its skeleton's attachments, its item icons, its panels, shown or not) and what
// is drawn meanwhile with a texture of a neighbouring size standing in; the stand-ins come
// first. A sprite is queued once, at the size that covers every size asked for it (two sprites
// that look alike count as one). A sprite that is gone by its turn is passed over.
//
// A picture the scenes hold hidden (a closed panel, a later situation's props) is made for the
// disk only, to be read back when it shows; one that is also asked for as a texture is a texture.
//
// A large picture is made a share at a time (a band of its rows), over as many calls as it
// takes, so no call runs on much past its budget; it stays first until it is made.
class PicturePreparer {
 public:
  // Seconds from any fixed start.
  using Clock = std::function<double()>;
  enum class Keep { Texture, OnDisk };
  // What is left of a picture begun: each call makes a share of it and says whether it is made.
  using Rest = std::function<bool()>;
  // Makes the picture, or begins it and returns the rest (none when it is made already).
  using Make = std::function<Rest(const Sprite&, const RasterSize&, Keep)>;

  explicit PicturePreparer(Clock clock = SteadySeconds) : clock_(std::move(clock)) {}

  // A picture already queued grows to cover this size too, and stays where it is unless it is
  // asked for first.
  void Queue(const std::weak_ptr<const Sprite>& sprite, const RasterSize& size, bool first = false, Keep keep = Keep::Texture);
  void Clear();
  // Puts the pictures to become textures first (those the scenes show), and among them and
  // among the rest the largest first (by pixels, which rasterising time follows). Work finishes
  // the picture under way when the time runs out, so a call that may only start a small one
  // late overruns its budget by little: when all of the queue is wanted soon, the longest
  // call is then about the largest picture, or the budget and one picture no larger.
  void LargestFirst();
  // Whether a picture to become a texture is still queued or under way.
  bool texturesPending() const;
  // Makes queued pictures in order while less than `budget` seconds have gone by since the call
  // (one share at least, whatever the budget); the share under way when the time runs out is
  // finished, and a picture begun is taken up again by the next call. Returns how many were made.
  int Work(double budget, const Make& make);
  bool empty() const { return jobs_.empty() && !rest_; }
  // Pictures queued, the one under way among them.
  size_t pending() const { return jobs_.size() + (rest_ ? 1 : 0); }

  static double SteadySeconds();

 private:
  struct Job {
    std::weak_ptr<const Sprite> sprite;
    RasterSize size;
    uint64_t content = 0;
    Keep keep = Keep::Texture;
  };

  Clock clock_;
  std::deque<Job> jobs_;
  Rest rest_;  // of the picture under way
  Job begun_;  // that picture: its sprite gone, the rest is dropped
  std::set<uint64_t> queued_;
};

}  // namespace engine
