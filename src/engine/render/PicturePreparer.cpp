/*
 * Holds picture jobs in a deque, with the content hashes of the waiting ones in a set, and makes
 * them through the caller's function within a time budget. Queue merges requests of equal content
 * into one job. Work takes jobs from the front; an unfinished picture leaves its remainder in
 * rest_ and its job in begun_, and is continued before another job starts.
 */
#include "engine/render/PicturePreparer.h"

#include <algorithm>
#include <chrono>

#include "engine/render/Sprite.h"

namespace engine {

double PicturePreparer::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void PicturePreparer::Queue(const std::weak_ptr<const Sprite>& sprite, const RasterSize& size, bool first, Keep keep) {
  const std::shared_ptr<const Sprite> alive = sprite.lock();
  if (!alive || size.empty()) return;
  Job job{sprite, size, alive->contentHash(), keep};
  if (queued_.count(job.content)) {
    // The hash set and the deque change together, so the search finds a job and `same` is
    // dereferenced unchecked.
    auto same = std::find_if(jobs_.begin(), jobs_.end(), [&job](const Job& queued) { return queued.content == job.content; });
    // A queued 100x50 asked for again at 60x80 becomes 100x80.
    job.size = PictureSize::Union(same->size, size);
    if (same->keep == Keep::Texture) job.keep = Keep::Texture;
    if (!first) {
      same->size = job.size;
      same->keep = job.keep;
      return;
    }
    jobs_.erase(same);
  }
  queued_.insert(job.content);
  if (first)
    jobs_.push_front(std::move(job));
  else
    jobs_.push_back(std::move(job));
}

void PicturePreparer::Clear() {
  jobs_.clear();
  queued_.clear();
  rest_ = nullptr;
  begun_ = {};
}

void PicturePreparer::LargestFirst() {
  std::stable_sort(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
    if (a.keep != b.keep) return a.keep == Keep::Texture;
    return a.size.pixels() > b.size.pixels();
  });
}

bool PicturePreparer::texturesPending() const {
  if (rest_ && begun_.keep == Keep::Texture) return true;
  return std::any_of(jobs_.begin(), jobs_.end(), [](const Job& job) { return job.keep == Keep::Texture; });
}

int PicturePreparer::Work(double budget, const Make& make) {
  const double start = clock_();
  int made = 0;
  // With a budget of 0 one round still runs, though a round spent on a vanished sprite makes
  // nothing.
  for (bool first = true; !empty() && (first || clock_() - start < budget); first = false) {
    if (!rest_) {
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      // The hash goes once the job is taken, so asking for this content while it is under way
      // queues a new job.
      queued_.erase(job.content);
      const std::shared_ptr<const Sprite> sprite = job.sprite.lock();
      if (!sprite) continue;
      rest_ = make(*sprite, job.size, job.keep);
      begun_ = std::move(job);
      if (!rest_) ++made;
    } else if (begun_.sprite.expired()) {
      rest_ = nullptr;
    } else if (rest_()) {
      rest_ = nullptr;
      ++made;
    }
  }
  return made;
}

}  // namespace engine
