#pragma once

namespace game {

class ConfirmWindow;
class EvolveCelebration;

struct ConfirmWindows {
  ConfirmWindow* evolve = nullptr;
  ConfirmWindow* leave = nullptr;
  EvolveCelebration* celebration = nullptr;
};

// The questions asked before evolving and before leaving a battle, and the new age's welcome,
// above every other pop-up (leaving is asked over the pause window).
ConfirmWindows BuildConfirmWindows();

}  // namespace game
