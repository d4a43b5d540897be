#pragma once

#include <optional>
#include <vector>

union SDL_Event;

namespace engine {

// What the game reads from a game controller: the d-pad or left stick as four directions, and
// the A, B and Start buttons.
enum class PadButton { Up, Down, Left, Right, A, B, Start };

// Presses of the frame from every game controller, fed by SDL's game controller events and by
// injection. Controllers are opened as SDL reports them, also when plugged in while the game
// runs, and closed when pulled out; the stick counts as a press when it leaves the middle.
class Gamepad {
 public:
  static void Inject(PadButton button);
  // Input's phase hands every SDL event here; the presses it gives become this frame's.
  static void HandleSdl(const SDL_Event& event, std::vector<PadButton>& presses);
  static void BeginFrame(std::vector<PadButton> polled);
  static const std::vector<PadButton>& framePresses() { return frame_; }
  // Controllers open now.
  static int connected();
  static void Reset();

 private:
  static std::optional<PadButton> StickPress(int axis, int value);

  static inline std::vector<PadButton> injected_;
  static inline std::vector<PadButton> frame_;
  // The stick's direction on each axis (-1, 0, 1), so a held stick presses once.
  static inline int stickX_ = 0;
  static inline int stickY_ = 0;
};

}  // namespace engine
