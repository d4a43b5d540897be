#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

// A few worker threads that rasterise vector art while the main thread goes on drawing frames.
// A job only reads what it was handed and returns a fresh surface; the caller owns the result.
class RasterQueue {
 public:
  using Job = std::function<SDL_Surface*()>;

  // The process's queue, started on first use; its workers finish every queued job on exit.
  static RasterQueue& Shared();

  // With no workers (a build without threads) Submit runs the job before it returns.
  explicit RasterQueue(int workers);
  ~RasterQueue();
  RasterQueue(const RasterQueue&) = delete;
  RasterQueue& operator=(const RasterQueue&) = delete;

  std::future<SDL_Surface*> Submit(Job job);

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<SDL_Surface*()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine
