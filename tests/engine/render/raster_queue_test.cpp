/*
 * Checks that a job's surface comes back through the future in both modes: run inside Submit with
 * no workers, or on another thread with two.
 */
#include "engine/render/raster_queue.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

SDL_Surface* Square(int size) {
  return SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
}

// What a build without threads gets: every job is done when Submit returns.
TEST(RasterQueueTest, WithoutWorkersEachJobIsDoneBeforeSubmitReturns) {
  RasterQueue queue(0);
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id ranOn;
  auto result = queue.Submit([&] {
    ranOn = std::this_thread::get_id();
    return Square(4);
  });
  // A zero wait only polls, so a job still pending fails here instead of blocking.
  ASSERT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  EXPECT_EQ(ranOn, caller);
  SDL_Surface* surface = result.get();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->w, 4);
  SDL_FreeSurface(surface);
}

TEST(RasterQueueTest, WorkersRunJobsOffTheCallersThread) {
  RasterQueue queue(2);
  const std::thread::id caller = std::this_thread::get_id();
  // Starts as the caller's id, so a job that never ran would fail the check.
  std::thread::id ranOn = caller;
  auto result = queue.Submit([&] {
    ranOn = std::this_thread::get_id();
    return Square(2);
  });
  // get() waits for the job, so its write to ranOn is finished before the read below.
  SDL_Surface* surface = result.get();
  EXPECT_NE(ranOn, caller);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine
