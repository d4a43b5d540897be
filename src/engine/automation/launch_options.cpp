/*
 * Holds one process-wide options value in a function-local static, built with its defaults on
 * first use.
 */
#include "engine/automation/launch_options.h"

namespace engine {
namespace {

LaunchOptions& Current() {
  static LaunchOptions current;
  return current;
}

}  // namespace

const LaunchOptions& LaunchOptions::Get() {
  return Current();
}

void LaunchOptions::Set(const LaunchOptions& options) {
  Current() = options;
}

}  // namespace engine
