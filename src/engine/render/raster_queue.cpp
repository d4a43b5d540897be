#include "engine/render/raster_queue.h"

#include <algorithm>

#include "engine/platform/threads.h"

namespace engine {

namespace {

// Enough to rasterise a screen's art during a short loading screen, and to leave the machine
// some cores.
int WorkerCount() {
  if (!kThreadsAvailable) return 0;
  constexpr unsigned kMostWorkers = 4;
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores / 2, 1u, kMostWorkers));
}

}  // namespace

RasterQueue& RasterQueue::Shared() {
  static RasterQueue queue(WorkerCount());
  return queue;
}

RasterQueue::RasterQueue(int workers) {
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

RasterQueue::~RasterQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::future<SDL_Surface*> RasterQueue::Submit(Job job) {
  std::packaged_task<SDL_Surface*()> task(std::move(job));
  std::future<SDL_Surface*> result = task.get_future();
  if (workers_.empty()) {
    task();
    return result;
  }
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(task));
  }
  wake_.notify_one();
  return result;
}

void RasterQueue::Work() {
  for (;;) {
    std::packaged_task<SDL_Surface*()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Queued jobs still run on the way out: someone holds their futures.
      if (jobs_.empty()) return;
      task = std::move(jobs_.front());
      jobs_.pop_front();
    }
    task();
  }
}

}  // namespace engine
