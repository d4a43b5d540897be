#pragma once

#include <vector>

namespace synth {

// Runs a stateful processor (filter, reverb, echo) over a loop as if the loop played forever:
// a first pass over the buffer settles the state to what the previous repetition leaves
// behind, the second pass writes the output, so the end flows into the start without a seam.
template <typename Processor>
void ProcessLooped(std::vector<float>& samples, Processor& processor) {
  for (const float sample : samples) processor.Process(sample);
  for (float& sample : samples) sample = processor.Process(sample);
}

}  // namespace synth
