#pragma once

#include <glm/vec2.hpp>

// Where the sample's pieces sit, in canvas units (1920x1080, origin bottom-left). The end-to-end
// test checks pixels at these places.
namespace app::sample::layout {

inline constexpr glm::vec2 kCrystalCentre{360, 600};
inline constexpr glm::vec2 kCrystalSize{200, 200};
inline constexpr glm::vec2 kTitleCentre{960, 980};
inline constexpr glm::vec2 kTitleSize{1200, 100};
inline constexpr glm::vec2 kButtonCentre{960, 200};
inline constexpr glm::vec2 kButtonSize{360, 120};
// Sparks burst upwards from the button's top edge.
inline constexpr glm::vec2 kSparksOrigin{960, 260};
inline constexpr int kSparkCount = 40;
// The tweened box slides between these two centres.
inline constexpr glm::vec2 kTweenedLeft{800, 600};
inline constexpr glm::vec2 kTweenedRight{1200, 600};
inline constexpr glm::vec2 kTweenedSize{160, 160};
inline constexpr float kTweenSeconds = 0.4f;
// The ball drops from here onto the floor.
inline constexpr glm::vec2 kBallStart{1500, 900};
inline constexpr glm::vec2 kBallSize{80, 80};
inline constexpr glm::vec2 kFloorCentre{1500, 300};
inline constexpr glm::vec2 kFloorSize{600, 40};
inline constexpr glm::vec2 kGravity{0, -600};

}  // namespace app::sample::layout
