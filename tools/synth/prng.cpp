/*
 * Steps a 64-bit linear congruential state and scrambles the old state into 32 output bits.
 */
#include "prng.h"

namespace synth {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

Prng::Prng(uint64_t seed) : state_(seed + kIncrement) {
  NextU32();
}

uint32_t Prng::NextU32() {
  const uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<uint32_t>(old >> 59u);
  // The mask turns a left shift of 32, undefined when rotation is 0, into a shift of 0.
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

}  // namespace synth
